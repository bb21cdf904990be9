#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

// The texts the game writes at run time, by index 0 to 9, translated once
// when the table is filled.
class MessageTable {
public:
    static constexpr int Count = 10;
    using Translator = std::function<std::string(std::string_view)>;

    explicit MessageTable(const Translator& translate);

    const std::string& Text(int index) const { return texts_.at(index); }

private:
    std::array<std::string, Count> texts_;
};

// The texts by what they say; the first four are the allowed directions,
// by the rules' index of the level's restriction.
namespace Messages {
inline constexpr int LevelBeforeNumber = 4;
inline constexpr int CompletedAfterNumber = 5;
inline constexpr int FinalCompletion = 6;
inline constexpr int RemainingBeforeTime = 7;
inline constexpr int TimeUp = 8;
inline constexpr int PictureFolder = 9;
} // namespace Messages

// The program's table, filled at the first call.
const std::string& MessageText(int index);
