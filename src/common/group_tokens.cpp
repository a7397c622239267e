#include "common/group_tokens.h"

#include "common/lexicon_store.h"
#include "platform/codepage.h"

#include <algorithm>

namespace vx {

bool GroupTokens::current(const LexiconStore& lexicon, const context::ContextModel& model) const
{
    return lexicon_ == &lexicon && model_ == &model && modelHash_ == model.inputsHash() &&
           generation_ == lexicon.generation && groups_.size() == lexicon.wordCount();
}

const GroupTokens::Group& GroupTokens::of(const LexiconStore& lexicon, const context::ContextModel& model, int record)
{
    if (!current(lexicon, model)) {
        groups_.assign(lexicon.wordCount(), Group{});
        taken_.assign(lexicon.wordCount(), false);
        lexicon_ = &lexicon;
        model_ = &model;
        modelHash_ = model.inputsHash();
        generation_ = lexicon.generation;
    }
    const auto at = static_cast<std::size_t>(record);
    if (!taken_[at]) {
        take(lexicon, model, record, groups_[at]);
        taken_[at] = true;
    }
    return groups_[at];
}

void GroupTokens::take(const LexiconStore& lexicon, const context::ContextModel& model, int record, Group& group) const
{
    const GroupRecord& g = lexicon.groups[static_cast<std::size_t>(record)];
    std::string token;
    cp1252::appendUtf8(g.word, token);
    for (char& c : token)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    group.modelled = model.hasWord(token);
    const int count = std::min<int>(g.count, kMaxGroupMembers);
    for (int m = 0; m < count; ++m) {
        const std::uint16_t index = g.members[static_cast<std::size_t>(m)];
        if (index >= lexicon.wordCount())
            continue;  // a damaged link, left out as the found group leaves it out
        std::string utf8;
        cp1252::appendUtf8(Line_Word(lexicon.lines[index]), utf8);
        group.members.push_back(context::Normalize_Token(utf8));
    }
    group.views.assign(group.members.begin(), group.members.end());
}

}  // namespace vx
