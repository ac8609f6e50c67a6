// Enemy battle pictures: BATTLE_ENEMY001 and BATTLE_ENEMY002, with masks.
//
// 32 x 32 cells, column = cell mod 10, row = cell / 10. A kind of w x h cells fills the block that
// starts at its cell and goes right and down. Enemies stand on the right and face left, towards
// the party; light falls from the top left, as on the party's pictures.
//
// BATTLE_ENEMY001                              BATTLE_ENEMY002
//  cell    kind                                 cell            kind
//   0      63 うつーじんＥＸ                     0 1 10 11       16 スケヴァンゾンビ (2 x 2)
//   1       1 おネズ                             2 3 12 13       20 ウィン, powered up (2 x 2)
//   2       2 がおーん                           4 5 14 15       27 うさニャン (2 x 2)
//   3       3 にゃおーん                         6 7 16 17       28 ごっそおさん (2 x 2)
//   4       4 やみヒトデ                         8 9 18 19       40 レッドラ (2 x 2)
//   5       5 チカラじまん                       20 21 30 31     50 イカーン (2 x 2)
//   6       6 ウィン                             22 23 32 33     56 山さん (2 x 2)
//   7       7 ナイフマン                         24 34           71 恋時雨（緑） (1 x 2)
//   8       8 まほーつかい                       25 35           72 恋時雨（黄） (1 x 2)
//   9       9 うつーじん                         26 36           73 恋時雨（赤） (1 x 2)
//  10 11   10 ゆーぽー (2 x 1)                   27              69 スカりん
//  12      11 フラフラワー                       28 29 38 39     61 ゴッド（パーマ） (2 x 3)
//  13      12 はずかっピー                          48 49
//  14      13 スケルトーン                       40 41           65 ヘンなムシ (2 x 1)
//  15      14 スカルメイジ
//  16      15 ゾンビ男
//  17 27   17 オツマミー (1 x 2)
//  18      18 プチトマ
//  19      19 チューチュー
//  20      21 ぴろりん
//  21      22 ワンだほー
//  22      23 ニャンだほー
//  23      24 しろくまっス
//  24      25 アイスマン
//  25 26   26 氷竜 (2 x 1)
//  28 29   29 バットット (2 x 1)
//  30 40   30 よい魔道士 (1 x 2)
//  31 32   31 風の使い (2 x 1)
//  33      32 クローマン
//  34      33 はぁとふる
//  35      34 おハナさん
//  36      35 鉄トマ
//  37 38   36 ヘンな昆虫 (2 x 1)
//  39 49   37 ファイアカクテル (1 x 2)
//  41      38 スカルヘッド
//  42 43   39 火竜 (2 x 1)
//  44      41 ダークネズ
//  45      42 ヘンな生き物
//  46      43 闇の住人
//  47      44 カミナリの素
//  48 58   57 わるい魔道士 (1 x 2)
//  50      45 ピカウオ
//  51      46 プチフーン
//  52      47 海の生物
//  53      48 とび花火
//  54      49 チョキ！
//  55      58 超はずかっピー
//  56      59 マルコロ
//  57      60 マルコロ (the same picture as 56: the real one hides among its copies)
//  59      62 超ナイフマン
//  60      51 ダークナフタリス
//  61      52 ダークメレナ
//  62      53 ダークウィン
//  63      54 ダーク男前
//  64      55 プチ男前
//  65      64 スッケルトーン
//  66      66 らぶりん
//  67      67 ぴろぴろん
//  68      68 ヘンなナマモノ
//  69      70 爪のびすぎ男

#include "art/enemy_pictures/families.h"
#include "art/enemy_pictures/tone.h"
#include "art/canvas.h"
#include "art/colour.h"
#include "art/generator.h"
#include "art/sheet_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <vector>

namespace enemies {
namespace {

struct Entry {
    int cell, w, h;
    void (*draw)(Pic&);
};

void place(Canvas& sheet, std::vector<int>& used, const Entry& e) {
    for (int j = 0; j < e.h; ++j)
        for (int i = 0; i < e.w; ++i) {
            int c = e.cell + j * 10 + i;
            if (e.cell % 10 + i >= 10 || c >= 70 || used[size_t(c)]) {
                std::fprintf(stderr, "enemies: cell %d of the picture at %d is taken or off the sheet\n", c, e.cell);
                std::exit(1);
            }
            used[size_t(c)] = 1;
        }
    Pic pic(e.w * cells_32.cell_width, e.h * cells_32.cell_height);
    e.draw(pic);
    pic.stamp(sheet, cells_32.x(e.cell), cells_32.y(e.cell));
}

// The sheet writer keeps colours exact only up to 256 and falls back to a coarse fixed palette beyond,
// which would tint every shade. Seventy enemies bring more tones than that, so the two nearest
// shades are folded together (into the commoner one) until the sheet fits.
void fit_palette(Canvas& sheet, const char* name) {
    std::map<uint32_t, int> count;
    auto key = [](Rgb c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
    auto rgb = [](uint32_t k) { return Rgb{uint8_t(k >> 16), uint8_t(k >> 8), uint8_t(k)}; };
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) ++count[key(sheet.get(x, y))];
    std::map<uint32_t, uint32_t> into;
    long worst = 0;
    while (count.size() > 256) {
        long best = -1;
        uint32_t from = 0, to = 0;
        for (auto a = count.begin(); a != count.end(); ++a)
            for (auto b = std::next(a); b != count.end(); ++b) {
                Rgb ca = rgb(a->first), cb = rgb(b->first);
                if (is_white(ca) || is_white(cb) || same(ca, tone::ink) || same(cb, tone::ink)) continue;
                long d = long(ca.r - cb.r) * (ca.r - cb.r) * 3 + long(ca.g - cb.g) * (ca.g - cb.g) * 4 + long(ca.b - cb.b) * (ca.b - cb.b) * 2;
                if (best < 0 || d < best) {
                    best = d;
                    bool keep_a = a->second >= b->second;
                    from = keep_a ? b->first : a->first;
                    to = keep_a ? a->first : b->first;
                }
            }
        worst = std::max(worst, best);
        count[to] += count[from];
        count.erase(from);
        for (auto& [k, v] : into)
            if (v == from) v = to;
        into[from] = to;
    }
    if (into.empty()) return;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            auto found = into.find(key(sheet.get(x, y)));
            if (found != into.end()) sheet.set(x, y, rgb(found->second));
        }
    double farthest = std::sqrt(worst / 9.0);
    if (farthest > 8)  // a fold this wide shows: time to share more ramps between the pictures
        std::fprintf(stderr, "%s: folded %zu shades, some %.1f apart\n", name, into.size(), farthest);
}

void draw_sheet(const std::string& folder, const char* name, const std::vector<Entry>& entries) {
    Canvas sheet(320, 240);
    std::vector<int> used(70, 0);
    for (const Entry& e : entries) place(sheet, used, e);
    fit_palette(sheet, name);
    save_sheet(folder, name, sheet, true);
}

}  // namespace

void draw_sheets(const std::string& folder) {
    draw_sheet(folder, "BATTLE_ENEMY001",
               {
                   {0, 1, 1, utsuujin_ex},
                   {1, 1, 1, onezu},
                   {2, 1, 1, gaoon},
                   {3, 1, 1, nyaon},
                   {4, 1, 1, dark_starfish},
                   {5, 1, 1, strongman},
                   {6, 1, 1, win_rival},
                   {7, 1, 1, knife_man},
                   {8, 1, 1, little_wizard},
                   {9, 1, 1, utsuujin},
                   {10, 2, 1, yuupoo},
                   {12, 1, 1, fura_flower},
                   {13, 1, 1, hazukappy},
                   {14, 1, 1, skeltone},
                   {15, 1, 1, skull_mage},
                   {16, 1, 1, zombie_man},
                   {17, 1, 2, otsumamy},
                   {18, 1, 1, petit_tomato},
                   {20, 1, 1, pirorin},
                   {21, 1, 1, wandaho},
                   {22, 1, 1, nyandaho},
                   {23, 1, 1, polar_bear},
                   {24, 1, 1, ice_man},
                   {25, 2, 1, ice_dragon},
                   {28, 2, 1, battot},
                   {30, 1, 2, good_mage},
                   {31, 2, 1, wind_spirit},
                   {33, 1, 1, claw_man},
                   {34, 1, 1, heartful},
                   {35, 1, 1, flower_lady},
                   {37, 2, 1, odd_insect},
                   {39, 1, 2, fire_cocktail},
                   {36, 1, 1, iron_tomato},
                   {41, 1, 1, skull_head},
                   {42, 2, 1, fire_dragon},
                   {45, 1, 1, odd_creature},
                   {46, 1, 1, shadow_dweller},
                   {47, 1, 1, thunder_seed},
                   {48, 1, 2, bad_mage},
                   {50, 1, 1, pika_fish},
                   {51, 1, 1, petit_typhoon},
                   {52, 1, 1, sea_creature},
                   {53, 1, 1, jumping_firework},
                   {54, 1, 1, choki_crab},
                   {55, 1, 1, super_hazukappy},
                   {56, 1, 1, marukoro},
                   {57, 1, 1, marukoro},
                   {59, 1, 1, super_knife_man},
                   {60, 1, 1, dark_naftaris},
                   {61, 1, 1, dark_melena},
                   {62, 1, 1, dark_win},
                   {63, 1, 1, dark_otokomae},
                   {64, 1, 1, petit_otokomae},
                   {65, 1, 1, ghost_skeleton},
                   {66, 1, 1, loverin},
                   {67, 1, 1, piropiron},
                   {68, 1, 1, odd_namamono},
                   {69, 1, 1, long_nails_man},
                   {19, 1, 1, chuchu},
                   {44, 1, 1, dark_nezu},
               });
    draw_sheet(folder, "BATTLE_ENEMY002",
               {
                   {0, 2, 2, vampire_zombie},
                   {2, 2, 2, win_powered},
                   {4, 2, 2, usanyan},
                   {6, 2, 2, gossoosan},
                   {8, 2, 2, red_dragon},
                   {20, 2, 2, ikaan},
                   {22, 2, 2, yamasan},
                   {24, 1, 2, koishigure_green},
                   {25, 1, 2, koishigure_yellow},
                   {26, 1, 2, koishigure_red},
                   {27, 1, 1, skarin},
                   {28, 2, 3, god_perm},
                   {40, 2, 1, odd_bug},
               });
}

}  // namespace enemies

int main(int argc, char** argv) { return run_generator(argc, argv, enemies::draw_sheets); }
