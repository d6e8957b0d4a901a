// The file that each sound is kept in. The synthesiser writes them and the speaker reads them.
#pragma once

#include "platform/audio.h"

#include <array>

namespace meldhaven {

/// In the order of Sound.
inline constexpr std::array clip_files{
    "button.wav",   "chat.wav",     "own_chat.wav", "click.wav",    "congrats.wav",   "deal1.wav",
    "deal2.wav",    "deal3.wav",    "deal4.wav",    "discard1.wav", "discard2.wav",   "discard3.wav",
    "discard4.wav", "match.wav",    "pass.wav",     "shuffle.wav",  "take_trick.wav", "tap.wav",
    "timer.wav",    "you_lose.wav", "you_win.wav",  "your_turn.wav"};
static_assert(clip_files.size() == static_cast<int>(Sound::YourTurn) + 1);

} // namespace meldhaven
