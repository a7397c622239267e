/*
 * Keeps, for each lexicon record, the group's members as context-model tokens, so that repeated
 * lookups of the same group build nothing. `of` first checks the whole cache against the lexicon
 * object, the model object, the model's input hash, the lexicon generation and the word count, and
 * clears every record when any of them differs. It then rebuilds just the asked-for record,
 * through `take`, when that record was never taken or its stored group record no longer matches
 * the copy kept in `source`.
 */
#include "common/group_tokens.h"

#include "platform/codepage.h"

#include <algorithm>

namespace vx {

bool GroupTokens::current(const LexiconStore& lexicon, const context::ContextModel& model) const
{
    // The size test also catches a word count that changed without a new generation, because
    // `groups_` is sized to the word count only at a reset.
    return lexicon_ == &lexicon && model_ == &model && modelHash_ == model.inputsHash() &&
           generation_ == lexicon.generation && groups_.size() == lexicon.wordCount();
}

const GroupTokens::Group& GroupTokens::of(const LexiconStore& lexicon, const context::ContextModel& model, int record)
{
    if (!current(lexicon, model)) {
        // Reassigning drops every Group, including its `views`, and `taken_` all false makes each
        // record be taken again on its first request.
        groups_.assign(lexicon.wordCount(), Group{});
        taken_.assign(lexicon.wordCount(), false);
        lexicon_ = &lexicon;
        model_ = &model;
        modelHash_ = model.inputsHash();
        generation_ = lexicon.generation;
    }
    // A group's members are edited in place (the word groups page does so
    // without a new generation): the record is compared with the one taken.
    const auto at = static_cast<std::size_t>(record);
    const GroupRecord& now = lexicon.groups[at];
    Group& group = groups_[at];
    // Count, member links and word are all compared, so an in-place edit of any of them brings a
    // fresh take.
    if (!taken_[at] || group.source.count != now.count || group.source.members != now.members ||
        group.source.word != now.word) {
        take(lexicon, model, record, group);
        taken_[at] = true;
    }
    return group;
}

void GroupTokens::take(const LexiconStore& lexicon, const context::ContextModel& model, int record, Group& group) const
{
    const GroupRecord& g = lexicon.groups[static_cast<std::size_t>(record)];
    group.source = g;
    group.members.clear();
    std::string token;
    cp1252::appendUtf8(g.word, token);
    // Only ASCII A to Z are lowered; other bytes of the UTF-8 text stay as they are for the
    // `hasWord` lookup.
    for (char& c : token)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    group.modelled = model.hasWord(token);
    // Clamping to kMaxGroupMembers keeps the loop within the members array even when a stored
    // count is larger.
    const int count = std::min<int>(g.count, kMaxGroupMembers);
    for (int m = 0; m < count; ++m) {
        const std::uint16_t index = g.members[static_cast<std::size_t>(m)];
        if (index >= lexicon.wordCount())
            continue;  // a damaged link, left out as the found group leaves it out
        std::string utf8;
        cp1252::appendUtf8(Line_Word(lexicon.lines[index]), utf8);
        group.members.push_back(context::Normalize_Token(utf8));
    }
    // The views are built only after `members` stops growing, since a push_back that reallocates
    // would move the strings they point into.
    group.views.assign(group.members.begin(), group.members.end());
}

}  // namespace vx
