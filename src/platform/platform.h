// Everything outside the game that a screen can touch. There are no globals: tests hand in a platform of
// fakes, and run several apps in one process.
#pragma once

namespace meldhaven {

class Ads;
class Analytics;
class Audio;
class Clock;
class Device;
class GalleryPicker;
class Http;
class Preferences;
class Random;
class RatingPrompt;
class ShareSheet;
struct Settings;

struct Platform {
    const Settings& settings;
    Clock& clock;
    Random& random;
    Preferences& preferences;
    Http& http;
    Audio& audio;
    Device& device;
    Ads& ads;
    Analytics& analytics;
    ShareSheet& share_sheet;
    GalleryPicker& gallery;
    RatingPrompt& rating;
};

} // namespace meldhaven
