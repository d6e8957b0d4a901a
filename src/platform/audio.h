// The game's sound clips and what plays them.
#pragma once

namespace meldhaven {

enum class Sound {
    ButtonSound,
    ChatSound,
    ChatSound2,
    ClickSound,
    Congrats,
    Deal1Sound,
    Deal2Sound,
    Deal3Sound,
    Deal4Sound,
    DiscardSound,
    Discard2Sound,
    Discard3Sound,
    Discard4Sound,
    MatchSound,
    PassSound,
    ShuffleSound,
    TakeTrickSound,
    TapSound,
    TimerSound,
    YouLoseSound,
    YouWinSound,
    YourTurn,
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the clip from its start.
    virtual void play(Sound clip) = 0;
    virtual void stop(Sound clip) = 0;
    virtual bool is_playing(Sound clip) const = 0;
};

} // namespace meldhaven
