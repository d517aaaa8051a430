#pragma once
// How much a person likes a kind of work, from -2 (hate) to 2 (love): its word and the growth
// speed of the life skill it gives.
#include <optional>
#include <string>

namespace LiveSkillLikeTable {

struct Row {
    std::string word;
    int growSpeed = 0;
};

std::optional<Row> find(int likeType);

}  // namespace LiveSkillLikeTable
