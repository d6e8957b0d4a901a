/*
 * Describes each avatar and character as data: a ground colour, then pairs of a colour and the
 * names of the parts that take it, for clothes, head, hair and extras in that order. An empty pair
 * leaves that layer out, as the animals do for hair. The arrays are sized by the counts in art.h,
 * so an entry too many fails to compile, while one too few leaves a blank portrait at the end. The
 * three robots must stay at positions 41 to 43, which robot_avatars lists. The header's extern
 * declarations make these const tables visible to other sources.
 */
#include "ui/art/cast.h"

namespace meldhaven::art {
namespace {

// Skin
constexpr QRgb pale = 0xF9DCC6;
// The skin colours are shared by avatars and characters, so a change here reaches both tables. Two
// characters, Morvid and Tolvane, carry their own values instead, and so do the animals and
// robots, whose second pair colours the whole creature's head.
constexpr QRgb fair = 0xF4C9A5;
constexpr QRgb tan = 0xE2AA7C;
constexpr QRgb olive = 0xCF9666;
constexpr QRgb brown = 0xB0744A;
constexpr QRgb deep = 0x8A5636;

// Hair
constexpr QRgb black = 0x241D20;
// Hair colours tint the brows and beard along with the hair, since those parts are named in the
// same pair. An avatar with covered hair, such as the one in the headscarf, still needs a hair
// colour for its brows.
constexpr QRgb coffee = 0x4B3022;
// The court cards have a chestnut and a silver of their own with other values. Both sets sit in
// unnamed namespaces, so changing one leaves the other alone.
constexpr QRgb chestnut = 0x80492A;
constexpr QRgb ginger = 0xC9592A;
constexpr QRgb blond = 0xE6B655;
constexpr QRgb grey = 0x9B9A9E;
constexpr QRgb silver = 0xE9E6E2;
// Used by a single avatar, the one with the pixie cut.
constexpr QRgb pink = 0xE5629A;

// Grounds
constexpr QRgb sky = 0x7FB4D4;
// The grounds serve the avatars only: each character has its ground written out in its own entry,
// so retuning these leaves the characters' backgrounds as they are.
constexpr QRgb aqua = 0x62B5AE;
constexpr QRgb sage = 0x9DBB88;
constexpr QRgb lime = 0xC3CC74;
// Also the colour of a headband, on the avatar with puffs, so it has to work against the blush
// ground there as well as behind a figure.
constexpr QRgb honey = 0xEBC067;
constexpr QRgb apricot = 0xEDA06A;
constexpr QRgb coral = 0xE07F6E;
constexpr QRgb blush = 0xE3A5B0;
constexpr QRgb lilac = 0xA999CF;
// Also the colour of Pellor's kerchief, the one place where a ground from this list reaches the
// characters.
constexpr QRgb denim = 0x5F86B8;
constexpr QRgb sand = 0xD9C7A3;
constexpr QRgb mist = 0x8FA39C;

// Cloth
constexpr QRgb navy = 0x27406B;
// Cloth colours are not kept to clothes: they also tint hats, glasses and jewellery. This one is
// even a hair colour, for the avatar with the mohawk, and it dresses both the shirt and the
// glasses of another, which therefore always match.
constexpr QRgb teal = 0x1F7775;
constexpr QRgb forest = 0x2A6646;
constexpr QRgb mustard = 0xD9A032;
constexpr QRgb rust = 0xB9542D;
constexpr QRgb red = 0xC2372F;
// Separate from palette::wine, which the card backs use; a change to either does not touch the
// other.
constexpr QRgb wine = 0x8E2F39;
constexpr QRgb plum = 0x613F7E;
// One avatar wears both a roll-neck and glasses in this colour, and others pair it with suits, a
// beret or a waistcoat, so it must stay dark enough to show on each ground behind them.
constexpr QRgb charcoal = 0x34343C;
constexpr QRgb tweed = 0x8A6B4A;
// The light accent for studs, hoops, headphones and a flower as well as for shirts and blouses. It
// has to stand out against hair and skin, not only against the ground.
constexpr QRgb ivory = 0xF7EFDC;

} // namespace

// clang-format off
const std::array<Portrait, avatar_count> avatar_portraits{{
    {0x55706A, {}, {0xC5D3CB, "stranger"}},
    {sky, {navy, "shirt"}, {fair, "square bright straight smile"}, {chestnut, "brows side-part"}},
    {honey, {teal, "blouse"}, {deep, "oval lashes broad beam"}, {black, "fine-brows afro"}, {red, "hoops"}},
    {sage, {wine, "pearls"}, {pale, "round merry button lips wrinkles"}, {silver, "brows curls"}, {plum, "spectacles"}},
    {coral, {charcoal, "suit"}, {brown, "square bright broad grin"}, {black, "brows crop beard"}},
    {aqua, {forest, "sweater"}, {0xE07B33, "fox"}},
    {lilac, {mustard, "roll-neck"}, {fair, "oval lashes button lips"}, {black, "fine-brows bob"}},
    {apricot, {navy, "hoodie"}, {tan, "oval bright button grin"}, {coffee, "brows temples"}, {teal, "ball-cap"}},
    {denim, {ivory, "blouse"}, {pale, "oval lashes button smile freckles"}, {ginger, "fine-brows braids"}},
    {sand, {forest, "suit"}, {olive, "oval bright straight smile"}, {black, "brows great-beard"}, {navy, "turban"}},
    {blush, {navy, "bow-tie"}, {0x85878F, "cat"}},
    {lime, {plum, "sweater"}, {olive, "oval lashes straight beam"}, {black, "brows"}, {wine, "headscarf"}},
    {denim, {tweed, "suit"}, {fair, "round bright bulb smile wrinkles"}, {grey, "bushy-brows tufts moustache"}},
    {coral, {teal, "blouse"}, {pale, "oval lashes button beam"}, {blond, "fine-brows waves"}, {}, 4},
    {aqua, {mustard, "shirt"}, {deep, "square bright broad grin"}, {black, "brows locs"}},
    {sky, {red, "sweater"}, {0xC98A4B, "dog"}, {}, {}, -6},
    {honey, {navy, "stripes"}, {fair, "oval lashes straight lips"}, {coffee, "fine-brows long"}, {red, "beret"}},
    {mist, {red, "shirt"}, {pale, "square bright bulb smile"}, {ginger, "bushy-brows crop great-beard"}},
    {blush, {forest, "sweater"}, {brown, "round lashes button laugh"}, {black, "fine-brows puffs"}, {honey, "headband"}},
    {sage, {charcoal, "roll-neck"}, {tan, "oval bright button smile"}, {black, "brows tousled"}, {charcoal, "glasses"}},
    {0x3F5583, {}, {0x94643C, "owl"}},
    {aqua, {rust, "blouse"}, {tan, "oval lashes button beam"}, {black, "fine-brows long"}, {ivory, "flower"}},
    {apricot, {charcoal, "suit"}, {deep, "oval bright broad smile wrinkles"}, {silver, "brows temples beard"}, {tweed, "fedora"}},
    {lime, {charcoal, "sweater"}, {pale, "oval wink button smirk"}, {pink, "fine-brows pixie"}, {ivory, "studs"}, -5},
    {lilac, {ivory, "shirt"}, {olive, "square straight grin"}, {coffee, "brows quiff stubble"}, {black, "shades"}},
    {sage, {rust, "stripes"}, {0x7C5033, "bear"}},
    {sky, {forest, "blouse"}, {fair, "round merry button beam wrinkles"}, {grey, "fine-brows waves"}, {0xF2DA9B, "sun-hat"}},
    {mist, {wine, "hoodie"}, {brown, "oval merry broad grin"}, {black, "brows curls"}, {ivory, "headphones"}, 5},
    {honey, {navy, "shawl"}, {tan, "round merry button smile wrinkles"}, {grey, "fine-brows bun"}, {ivory, "studs"}},
    {coral, {teal, "sweater"}, {0xFBF7EE, "panda"}},
    {aqua, {wine, "sweater"}, {fair, "oval lashes button beam"}, {chestnut, "fine-brows ponytail"}},
    {honey, {forest, "shirt"}, {pale, "square bright straight grin"}, {coffee, "brows side-part beard"}, {charcoal, "glasses"}},
    {lilac, {ivory, "pearls"}, {deep, "round lashes broad beam wrinkles"}, {silver, "fine-brows crop"}, {red, "glasses hoops"}},
    {sky, {wine, "bow-tie"}, {deep, "round bright broad laugh"}, {black, "brows moustache"}},
    {blush, {navy, "blouse"}, {olive, "oval lashes straight lips"}, {coffee, "fine-brows mane"}},
    {denim, {ivory, "roll-neck"}, {pale, "oval lashes button grin freckles"}, {blond, "fine-brows braids"}, {red, "beanie bobble"}},
    {sage, {navy, "suit"}, {tan, "gaunt bright straight smile wrinkles"}, {silver, "brows side-part"}, {tweed, "spectacles"}},
    {apricot, {teal, "shirt"}, {pale, "oval lashes button smile"}, {silver, "fine-brows bob"}, {teal, "glasses"}},
    {denim, {mustard, "hoodie"}, {fair, "round bright button laugh freckles"}, {blond, "brows tousled"}},
    {lilac, {forest, "waistcoat"}, {0xF4EDE2, "rabbit"}},
    {sand, {charcoal, "open-collar"}, {tan, "square sly straight smirk"}, {teal, "cocked-brows mohawk"}, {ivory, "studs"}},
    {0x3E7CA8, {}, {0xBCC8D0, "box-robot"}},
    {0x7A5FA8, {}, {0xF4F1EA, "screen-robot"}},
    {0x2F7F6E, {}, {0xE0A548, "dome-robot"}},
    {coral, {navy, "stripes"}, {fair, "round merry bulb smile wrinkles"}, {grey, "bushy-brows temples walrus"}, {charcoal, "beret"}},
    {lime, {red, "neck-rings"}, {brown, "oval lashes straight lips"}, {black, "fine-brows bun"}, {ivory, "hoops"}},
    {honey, {plum, "bow-tie"}, {0x6BA84A, "frog"}},
    {mist, {mustard, "blouse"}, {fair, "oval lashes button beam"}, {0x9C3524, "fine-brows waves"}, {black, "shades"}},
}};

// Each looks the way they play: the reckless loud, the careful quiet, the skilful sharp.
const std::array<Portrait, character_count> character_portraits{{
    // Daxon
    {0x5C9A6B, {mustard, "shirt"}, {fair, "round bright button grin freckles"},
     {ginger, "brows shag"}, {tweed, "flat-cap"}, -5},
    // Quenby
    {0xE3AE4A, {plum, "blouse"}, {pale, "oval wink button laugh"},
     {0xC23F24, "fine-brows mane"}, {teal, "plume hoops"}, -7},
    // Holvey
    {0x6D97B8, {tweed, "bow-tie"}, {fair, "round bright firm bulb wrinkles"},
     {silver, "worried-brows tufts walrus"}, {0x6B4A22, "spectacles"}, 3},
    // Wrenna
    {0x3C8F8C, {charcoal, "pearls"}, {pale, "oval sly button lips"},
     {black, "cocked-brows bob"}, {red, "cloche"}, 5},
    // Zembra
    {0x8460A6, {teal, "neck-rings"}, {deep, "oval lashes broad beam"},
     {black, "fine-brows"}, {0xEDB53F, "head-wrap hoops"}, -3},
    // Senlow
    {0x7E9CA0, {0xE6D8B8, "roll-neck"}, {tan, "round sly bulb smile"},
     {coffee, "worried-brows temples stubble"}, {rust, "beanie"}, 8},
    // Ravik
    {0xD9803F, {wine, "open-collar"}, {olive, "square bright straight smirk"},
     {black, "cocked-brows quiff goatee"}, {}, -4},
    // Fenrick
    {0xB04A4A, {charcoal, "waistcoat"}, {fair, "square sly straight smirk"},
     {coffee, "stern-brows side-part handlebar"}, {0x2FA36B, "visor"}, 2},
    // Morvid
    {0x6C6A94, {0x25242C, "suit"}, {0xEBD9CB, "gaunt sly straight firm wrinkles"},
     {0x55535C, "stern-brows temples"}, {0x25242C, "top-hat monocle"}, -2},
    // Tamsel
    {0xD08894, {plum, "shawl"}, {tan, "round lashes button lips wrinkles"},
     {silver, "fine-brows bun"}, {wine, "cat-eyes studs"}, 4},
    // Tolvane
    {0x3F7FB0, {navy, "uniform"}, {0xF0B796, "round merry smile bulb wrinkles"},
     {silver, "bushy-brows temples great-beard"}, {navy, "captain pipe"}, -3},
    // Pellor
    {0xA3AE5E, {denim, "kerchief"}, {brown, "square bright broad grin"},
     {black, "brows temples stubble"}, {0xE8CFA0, "stetson straw"}, 5},
}};
// clang-format on

} // namespace meldhaven::art
