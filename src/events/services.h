// Shops, inns and save points: one pattern each, with the price, goods and flag of the place.
#pragma once

#include "events/event_command.h"

#include <cstdint>

struct ShopGoods {
    const char* goods_line;   // "パワーリスト：１００Ｇ"
    const char* effect_line;  // "全員の攻撃力＋５"
    int32_t price;
    int16_t flag;             // set by buying: the flag is the purchase
};

struct InnPrice {
    int32_t price_per_member;
    const char* price_line;  // "料金は１人５Ｇです」"
};

int run_shop(int16_t case_number, EventCommand& command, const ShopGoods& goods);
int run_inn(int16_t case_number, EventCommand& command, const InnPrice& inn);
int run_save_point(int16_t case_number, EventCommand& command);

// The shops and inns of the game, by place.
extern const ShopGoods power_wrist_shop, warrior_shield_shop, power_glove_shop, wing_boots_shop, power_arm_shop,
    warrior_armour_shop;
extern const InnPrice town_inn, fortress_inn, southern_fortress_inn, secret_dungeon_inn;
