// BATTLE_CHAR001: the party's battle looks as pixel art, the special armours as recoloured legends.
#include "art/battle/sheets.h"
#include "art/palette.h"
#include "art/sheet_grid.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace battle_art {
namespace {

// Each look is a 32 x 32 picture; a row may stop early, the rest is empty.
void look(Canvas& sheet, int cell, const Rows& rows, const Legend& legend) {
    // A picture that is too tall would run into the cell below on the shared sheet, so the tool
    // stops with an error instead. Exactly 32 rows is still accepted.
    if (rows.size() > 32) {
        std::fprintf(stderr, "look %d: %zu rows\n", cell, rows.size());
        std::exit(1);
    }
    // One char is one pixel, so a row's length is its width. Short and empty rows pass.
    for (const std::string& row : rows)
        if (row.size() > 32) {
            std::fprintf(stderr, "look %d: row of %zu pixels\n", cell, row.size());
            std::exit(1);
        }
    // Draws over whatever the cell already holds, and pixels left empty keep what is beneath. That
    // is how the helm, bow, circlet, rivets and stars are added to a finished look.
    sheet.sprite(cells_32.x(cell), cells_32.y(cell), rows, legend);
}

// A legend with some colours changed: the special armours recolour the normal looks.
Legend with(Legend base, const Legend& changes) {
    // The base is taken by value, so the caller's legend stays as it was. A key already present
    // gets the new colour and a missing one is added, which lets the same function both extend
    // people and recolour hero.
    for (auto [key, colour] : changes) base[key] = colour;
    return base;
}

// The swordsman: spiky hair, breastplate over a tunic, cape behind, sword held up in front.
const Rows swordsman = {
    "",
    "",
    "...........o.o..o",
    "..........ohohoohoo",
    ".........ohhhhhhhhho",
    "........ohhhlhhhhhhho",
    "........ohHhhllhhhhhho",
    ".......ohHhhhhhhhhhhhho.....oo",
    ".......oHHhhhhhhhhlhhhho...obBo",
    ".......oHhhhhhhhhshhhshho..obBo",
    ".......oHHhhhhhsshsssshso..obBo",
    ".......oHhhhhhSssssssesso..obBo",
    "........oHhhhSSssssssesso..obBo",
    "........oHHhSSssssssssso...obBo",
    ".........oHoSSSsssssSoo....obBo",
    "........occoooSSssooo......obBo",
    ".......occcoLLaaaoLLLo....oobBoo",
    "......occcoLaaaaoLLaaLo.ogggggGo",
    "......occcoLaaaaoLaaaAo..oooGooo",
    ".....occcCoaaaaaoaaaAAooosssso",
    ".....occcCoAaaaaaoAAAottttssSo",
    ".....occcCooAAaaaaooottttooSo",
    "....occccCooggggggggoooo.oo",
    "....occcCCottTttttTtto",
    "....occcCCottTtttTTtto",
    "....occcCCoottTooTTtoo",
    ".....oocCCo.okkko.okko",
    ".......oooo.okkko.okkko",
    "...........okkkKo.okkkKo",
    "..........okkkKKo.okkkKKo",
    "..........oooooo..ooooooo",
};

// The iron helm over the swordsman's hair, with a visor slit and a crest: '_' clears.
const Rows iron_helm = {
    "",
    "",
    "...........______",
    "..........__ooooo__",
    ".........oommmmmmmoo",
    "........ommmmlmmmmmmo",
    "........omMmmllmmmmmmo",
    ".......omMmmmmmmmmmmmmo",
    ".......oMMmmmmmmmmmmmmmo",
    ".......oMmmmmmmmMoooooooo",
    ".......oMMmmmmmmoo",
    ".......oMmmmmmmmo",
    "........oMmmmmmo",
    "........oMMmmmo",
    ".........oMmmo",
};

// The girl: hair tied high at the back and falling behind, a dress-robe with a sash, a knife held low in front.
const Rows dress = {
    "",
    "",
    "..........ooooo",
    "........oohhhhhoo",
    ".......ohhhhlhhhhho",
    "......ohhhhlllhhhhho",
    "......ohHhhhhhhhhhhho",
    "..oHhhoHhhhhhhhhhhhhho",
    ".oHhhhoHhhhhhhhhhhhhhho",
    ".oHhhhoHhhhhhhhhshhshho",
    ".oHhhhoHhhhhhhsshsssshho",
    "oHHhhhoHhhhhhSssssssesho",
    "oHhhhhoHhhhhSSssssssesso",
    "oHHhhhoHhhhhSSsssssssso",
    ".oHHhhhhhhhhoSSssssSoo",
    "..oHHhhhhhhhooSSssoo",
    "...oHHhhhhhoddwwwdddo",
    "..oHHhhhhhodddwwwddddo",
    "..oHhhhhhhoddddwdddddDo",
    "..oHHhhhhodddddwddddDDoo",
    "..oHhhhhhoDdddddddddoossSgooooo",
    "...oHHhhoDDddddddddoossssgbbbbbo",
    "...oHhhooDDggggggggdooosogBBBBo",
    "....oHHoDDddddddddddDo...ooooo",
    ".....ooDDDdddddddddDDo",
    ".....oDDDddddddddddDDDo",
    "....oDDDdddddddddddDDDo",
    "....oDDdddwwwwwwwwwdDDDo",
    "....owwwwwwWwwwWwwwwwwwo",
    ".....oooookkoooookkooooo",
    "..........okko...okkoo",
    "..........oooo...oooo",
};

// The reaper: dark hair swept back over a red headband, shirt under an open vest, loose trousers, a scythe held upright in front.
const Rows vest = {
    "",
    "........................oooo",
    "........oo..oo.........owmmmmoo",
    ".....oooHhooHhoo.......owoMMmmmo",
    "...ooHHhhhhhhhhhoooo...owo.oMmmo",
    "..oHHhhhhhhhhhhhhhhhoo.owo..oMmo",
    "....oHhhhhhhhhlllhhhho.owo...omo",
    "..ooorrrrrrrrrrrrrrrro.owo....o",
    ".orrRoRRRRRRRRRRRRRRRo.owo",
    "orrRoohhhhhhhhhshhhsho.owo",
    ".oRRooHhhhhhhhsshssssho.owo",
    "..oRooHHhhhhhSssssssesoowo",
    "...o..oHhhhhSSssssssesoowo",
    "......oHHhhhSSsssssssoowo",
    ".......oHhhhoSSsssssoo.owo",
    "........oooooiSSssooo..owo",
    ".......ovvvviiiiivvvo..owo",
    "......ovvVvviiiiivvvvoowwo",
    "......ovVvvviiiiivvvVossso",
    ".....ovVVvvvviiivvvVoisssoo",
    ".....ovVvvvvviiivvvoiiosswo",
    ".....oVVvvvvviiivvoiiioowwo",
    "......oVVvvvvvvvvvoooo.owo",
    "......okkkkkkkkkkkkko..owo",
    "......opppppppppppPo...owo",
    ".....oppppPpopppppPPo..owo",
    ".....opppPPo.oppppPo...owo",
    ".....oPppPo..oPpppPo...owo",
    "......okkko...okkkko...owo",
    ".....okkkKo...okkkKKo..owo",
    ".....oooooo...ooooooo..ooo",
};

// The hermit: a shining bald head, brows and beard like snow, a long robe with trimmed hems, a staff with a gem.
const Rows hermit_robe = {
    "",
    "........................ooo",
    "...........oooooo......ojjjo",
    ".........ooLLssssooo..ojJjjjo",
    "........osLLsssssssso.ojjjJjo",
    ".......oSLsssssssssssooojjjoo",
    ".......oSssssssssssssoofwwfo",
    "......obbSsssssbbbbbbooowwo",
    "......obbBSssssBbbbbbboowwo",
    "......obBBSSsssssseesboowwo",
    "......oBbBSsssssssssssoowwo",
    ".......oBBSssbbbbbbbbboowwo",
    "....oooooSSSbbbbbbbbbboowwo",
    "...oUUuuuuobbbBbbbBbbboowwo",
    "..oUUuuuuuobbBbbbBbbbbooWwo",
    "..oUUuuuuuuobBbbbBbbbboosswo",
    "..oUUuuuuuuobBbbbBbbousssso",
    "..oUUuuuuuqqobBbbBbouuossSo",
    "..oUuuuuuqquobBbBbbouuufoowo",
    "..oUUuuuuuuuuobBbBboffffooWo",
    "..oUUuuuuuuuuobbBbooooooowwo",
    "...oUuuuuuuuuuobbouo...owwo",
    "...oUUuuuugggggoouuo...owwo",
    "...oUUuuuuuuufuuuuuo...owwo",
    "...oUUuuuuuuufuuuuuuo..owwo",
    "..oUUUuuuuuuufuuuuuuo..owwo",
    "..oUUuuuuuuuufuuuuuuuo.owWo",
    "..oUUuuuuuuuufuuuuuuuo.owwo",
    "..offfffffffffffffffffoowwo",
    "...oooookkkoooookkkooo.owwo",
    ".......oooo....oooo....oooo",
    "",
};

// メレナ's red bow where her ponytail is tied.
const Rows ribbon = {
    "", "", "",
    "....oo...oo",
    "...orro.orro",
    "...orrRoRrro",
    "...orrRrRrro",
    "....ooRoRoo",
};

// Additions drawn over a recoloured look.
const Rows circlet = {
    "", "", "", "", "", "", "",
    "......ogggggggggggggo",
    ".......ooooooooojoo",
};

// Studs for the reaper's metal vest. The leading empty rows push them down to chest height, so
// adding or removing one moves every stud off its place.
const Rows rivets = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "",
    ".........l",
    "........l.......l",
    "",
    ".........l.......l",
    "",
    "........l......l",
};

// Stars for the hermit's robe: a pixel above, three across and a pixel below make a plus, and lone
// pixels are small stars. As with the rivets, the empty rows at the top set the height.
const Rows robe_stars = {
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "........f",
    ".......fff..........",
    "........f",
    "",
    "",
    ".....f...........f",
    "....fff",
    ".....f.......f",
    "",
    "...........f",
};

}  // namespace

// Fills cells 1 to 4 with the normal looks and 5 to 8 with the special armours, each four cells
// after its normal one and drawn from the same rows. Legends build up in steps: people, then the
// character, then the armour's changes. Within a cell the full look must come first, because the
// additions are drawn over it.
void draw_looks(Canvas& sheet) {
    namespace p = palette;
    // Outline, skin and eyes, shared by the four characters. No armour changes them, so faces stay
    // the same in both versions.
    const Legend people{{'o', p::outline}, {'s', p::skin}, {'S', p::skin_shade}, {'e', Rgb{40, 32, 64}}};
    // The blade has its own keys 'b' and 'B', although 'B' has the same colour as the armour's
    // 'A'. This lets the next look darken the breastplate and leave the sword bright.
    const Legend hero = with(people, {{'h', p::hair_brown}, {'H', p::hair_brown_shade}, {'l', Rgb{184, 120, 64}}, {'a', p::metal}, {'A', p::metal_shade},
                                      {'L', Rgb{220, 228, 240}}, {'c', p::cloth_red}, {'C', p::cloth_red_shade}, {'t', p::cloth_blue},
                                      {'T', p::cloth_blue_shade}, {'k', p::wood}, {'K', p::wood_shade}, {'b', Rgb{224, 232, 244}},
                                      {'B', p::metal_shade}, {'g', p::gold}, {'G', p::gold_shade}});
    look(sheet, 1, swordsman, hero);
    // Hair, boots and blade are not listed and keep their colours. 'g' paints both the belt and
    // most of the sword's guard, so both turn from gold to metal.
    look(sheet, 5, swordsman,
         with(hero, {{'a', Rgb{104, 108, 128}}, {'A', Rgb{64, 64, 84}}, {'L', Rgb{160, 164, 184}}, {'c', Rgb{88, 72, 64}},
                     {'C', Rgb{56, 44, 44}}, {'t', Rgb{80, 80, 96}}, {'T', Rgb{56, 56, 72}}, {'g', p::metal_shade}}));
    // Must follow the look above. '_' paints white over the hair spikes that stick out past the
    // helm; a '.' there would let them show. 'l' is the hair's gleam in hero, but the helm's rows
    // use it for their own highlight, so it is changed to a steel tone here.
    look(sheet, 5, iron_helm, with(hero, {{'m', Rgb{120, 124, 144}}, {'M', Rgb{72, 72, 92}}, {'l', Rgb{176, 180, 200}}, {'_', white}}));

    // Letters have meaning only within their own legend: 'b' is the knife's blade here but the
    // beard in hermit. 'g' serves both the sash and the knife's guard.
    const Legend girl = with(people, {{'h', p::hair_blond}, {'H', p::hair_blond_shade}, {'l', Rgb{252, 232, 152}}, {'d', p::cloth_rose},
                                      {'D', p::cloth_rose_shade}, {'w', Rgb{240, 228, 212}}, {'W', Rgb{208, 192, 176}}, {'g', p::gold},
                                      {'k', p::wood_shade}, {'b', Rgb{224, 232, 244}}, {'B', p::metal_shade}});
    // A legend of its own keeps the bow the same red on both of her looks, whatever the dress
    // colours are.
    const Legend bow{{'o', p::outline}, {'r', p::cloth_red}, {'R', p::cloth_red_shade}};
    look(sheet, 2, dress, girl);
    look(sheet, 2, ribbon, bow);
    // The robe turns pale with gold trim, while the sash and the knife's guard become blue. Hair
    // and blade come unchanged from girl.
    look(sheet, 6, dress,
         with(girl, {{'d', Rgb{236, 232, 240}}, {'D', Rgb{184, 184, 208}}, {'w', p::gold}, {'W', p::gold_shade}, {'g', Rgb{96, 152, 232}}}));
    // The gem in 'j' has the same blue as this armour's sash; change the two together to keep them
    // matched.
    look(sheet, 6, circlet, {{'o', p::outline}, {'g', p::gold}, {'j', Rgb{96, 152, 232}}});
    // The bow goes on after the circlet. The two overlap in one row at the back of the head, and
    // in the other order the gold band would cut across the bow.
    look(sheet, 6, ribbon, bow);

    // Headband, vest, shirt, trousers and scythe each have their own keys, so the armour below can
    // change the vest and shirt alone.
    const Legend reaper = with(people, {{'h', p::hair_black}, {'H', p::hair_black_shade}, {'l', Rgb{96, 88, 128}}, {'r', p::cloth_red}, {'R', p::cloth_red_shade},
                                        {'v', p::cloth_green}, {'V', p::cloth_green_shade}, {'i', p::shirt_white}, {'k', p::wood_shade}, {'K', Rgb{80, 52, 32}},
                                        {'p', Rgb{120, 96, 72}}, {'P', Rgb{88, 68, 52}}, {'w', p::wood}, {'W', p::wood_shade},
                                        {'m', Rgb{216, 224, 236}}, {'M', p::metal_shade}});
    look(sheet, 3, vest, reaper);
    // The vest becomes metal and the shirt dark grey; the red headband, trousers and scythe stay
    // as they are.
    look(sheet, 7, vest, with(reaper, {{'v', p::metal}, {'V', p::metal_shade}, {'i', Rgb{96, 96, 112}}}));
    // 'l' is also the hair's gleam in reaper. Passing a separate legend with this one key gives
    // the rivets their bright tone without touching the hair.
    look(sheet, 7, rivets, {{'l', Rgb{232, 236, 244}}});

    // There are no hair keys: 'b' and 'B' colour the brows and beard, and 'L' is the shine on the
    // bald head. 'f' is the gold of the hems, also used on the staff just below the gem.
    const Legend hermit = with(people, {{'u', p::cloth_purple}, {'U', p::cloth_purple_shade}, {'q', Rgb{176, 120, 208}}, {'f', p::gold},
                                        {'b', Rgb{232, 232, 240}}, {'B', Rgb{176, 176, 200}}, {'L', Rgb{252, 236, 216}}, {'j', Rgb{96, 208, 232}}, {'J', Rgb{216, 248, 252}}, {'w', p::wood},
                                        {'W', p::wood_shade}, {'g', p::cloth_yellow}, {'k', p::wood_shade}});
    look(sheet, 4, hermit_robe, hermit);
    // Robe, folds, belt and gem change colour. 'f' is not listed, so the hems stay gold and match
    // the stars added next.
    look(sheet, 8, hermit_robe, with(hermit, {{'u', Rgb{48, 56, 136}}, {'U', Rgb{32, 32, 88}}, {'q', Rgb{96, 112, 200}}, {'g', p::gold},
                                         {'j', Rgb{248, 120, 160}}, {'J', Rgb{255, 224, 232}}}));
    // Comes last, since drawing the robe again would cover the stars. Their rows contain no key
    // but 'f', so the legend needs no other entry.
    look(sheet, 8, robe_stars, {{'f', p::gold}});

}

}  // namespace battle_art
