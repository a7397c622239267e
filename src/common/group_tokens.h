#pragma once
// The members of each lexicon group as the context model reads them, worked
// out once per group and kept while the lexicon, the group and the model stay
// the same, so that judging a found word does not build them again.
#include "common/context_model.h"
#include "common/lexicon_store.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

class GroupTokens {
public:
    struct Group {
        bool modelled = false;                  // the record's own word has a model
        std::vector<std::string> members;       // as tokens, in found-group order
        std::vector<std::string_view> views;    // the same, as the model takes them
        GroupRecord source;                     // the record they were taken from
    };

    // The group of `record` (below the lexicon's word count).
    const Group& of(const LexiconStore& lexicon, const context::ContextModel& model, int record);

private:
    bool current(const LexiconStore& lexicon, const context::ContextModel& model) const;
    void take(const LexiconStore& lexicon, const context::ContextModel& model, int record, Group& group) const;

    std::vector<Group> groups_;  // by record; sized once per lexicon, so views stay put
    std::vector<bool> taken_;
    const LexiconStore* lexicon_ = nullptr;
    const context::ContextModel* model_ = nullptr;
    std::uint64_t modelHash_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace vx
