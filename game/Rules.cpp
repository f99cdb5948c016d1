/*
 * Decides which typed text counts as a guess and whose turn follows, without touching any state.
 */
#include "game/Rules.h"

namespace morvath {

std::optional<char32_t> guessIn(TextView typed)
{
    constexpr TextView capitals = U"ABCDEFGHIJKLMNÑOPQRSTUVWXYZ0123456789";
    constexpr TextView lowerCase = U"abcdefghijklmnñopqrstuvwxyz";

    // Needed before the searches: find() reports an empty text at 0, which would play an A.
    if (typed.size() != 1)
        return std::nullopt;
    // Both alphabets have the same order, so ñ at 14 gives Ñ.
    if (const std::size_t letter = lowerCase.find(typed); letter != TextView::npos)
        return capitals[letter];
    if (capitals.find(typed) != TextView::npos)
        return typed.front();
    return std::nullopt;
}

std::int16_t nextTurn(std::int16_t turn, std::int16_t players)
{
    // Three players go 1, 2, 3, 1.
    return static_cast<std::int16_t>(turn < players ? turn + 1 : 1);
}

} // namespace morvath
