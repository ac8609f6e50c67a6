// Shops, inns and save points: one pattern each, with the price, goods and flag of the place.
#include "events/services.h"

#include "audio/effects.h"
#include "data/saved_state.h"
#include "events/script_kit.h"
#include "platform/platform.h"

// Runs the conversations of shops, inns and save points, one stage per call. command.step,
// command.choice and world_state carry the state from one call to the next. For shops and inns the
// step is also the index into a row table, so step numbers and row positions have to stay aligned.
// A shop's flag keeps it from selling twice; an inn has no such flag.
const ShopGoods power_wrist_shop = {"パワーリスト：１００Ｇ", "全員の攻撃力＋５", 100, 62};
const ShopGoods warrior_shield_shop = {"戦士のたて：５００Ｇ", "全員の守備力＋３", 500, 68};
const ShopGoods power_glove_shop = {"パワーグローブ：１５００Ｇ", "全員の攻撃力＋１０", 1500, 63};
const ShopGoods wing_boots_shop = {"ウィングブーツ：１０００Ｇ", "全員の素早さ＋１０", 1000, 66};
const ShopGoods power_arm_shop = {"パワーアーム：１００００Ｇ", "全員の攻撃力＋２０", 10000, 64};
const ShopGoods warrior_armour_shop = {"戦士のよろい：２４０００Ｇ", "全員の守備力＋１５", 24000, 70};

// run_inn charges the number and shows the text, so 5 and ５Ｇ have to change together.
const InnPrice town_inn = {5, "料金は１人５Ｇです」"};
const InnPrice fortress_inn = {1000, "料金は１人１０００Ｇです」"};
const InnPrice southern_fortress_inn = {5000, "料金は１人５０００Ｇです」"};
const InnPrice secret_dungeon_inn = {10000, "料金は１人１００００Ｇです」"};

namespace {

enum ShopStep : int16_t { ShopGreeting = 0, ShopQuestion = 1, ShopNotNow = 2, ShopTooPoor = 4, ShopThanks = 6, ShopDone = 8 };
enum InnStep : int16_t { InnQuestion = 0, InnNotNow = 1, InnTooPoor = 3, InnRested = 5 };

constexpr uint32_t before_chime_ms = 100, after_chime_ms = 200;

// Indexed by ShopStep: the messages sit at 0, 2, 4 and 6, and the unused rows keep them there.
constexpr CommandEntry shop_rows[] = {
    message(no_faces, "「いらっしゃいませ", "私はアイテム屋です」"),
    unused_row(),  // the question: its goods lines come from the shop
    message(no_faces, "「また、お越しください」"),
    unused_row(),
    message(no_faces, "「オウ！お金が足りません」"),
    unused_row(),
    message(no_faces, "「ありがとうございました！", "もう商品はありませんよ！」"),
    unused_row(),
};

constexpr CommandEntry inn_rows[] = {
    unused_row(),  // the question: its price line comes from the inn
    message(no_faces, "「また、お越しください」"),
    unused_row(),
    message(no_faces, "「オウ！お金が足りません」"),
    unused_row(),
    message(no_faces, "「回復しておきました」"),
    unused_row(),
};

constexpr CommandEntry save_point_rows[] = {
    message(no_faces, "セーブポイントです"),
    save_row(),
};

// next_case is set to the case that asked, so the shop or inn that put the question is also the
// one that reads command.choice.
void ask(EventCommand& command, int16_t case_number, const char* line1, const char* line2, const char* line3) {
    const CommandEntry question = {0, line1, line2, line3, 0, 0, 0, CommandType::Choice};
    fill_command(command, question);
    command.next_case = case_number;
}

// Counts occupied slots without looking at HP, so a member with none left is charged for too.
int party_count() {
    int count = 0;
    for (int16_t slot : world_state.party)
        if (slot != empty_slot) ++count;
    return count;
}

void rest_party() {
    for (int slot = 0; slot < party_slots; ++slot) {
        int character = party_character(slot);
        if (character == empty_slot) continue;
        CharacterRecord& record = roster[character];
        record.hp = record.max_hp;
        for (int i = 0; i < skill_slots; ++i) record.skill_uses[i] = record.skill_uses_max[i];
    }
}

}  // namespace

int run_shop(int16_t case_number, EventCommand& command, const ShopGoods& goods) {
    if (command.step >= ShopDone) {
        end_script(command);
        return 0;
    }
    // A shop that has sold its item goes straight to the thanks. The test is limited to the
    // greeting: at step 7 the flag is set as well, and going back to 6 would repeat the message
    // instead of ending the script.
    if (command.step == ShopGreeting && flag_is_set(goods.flag)) command.step = ShopThanks;
    switch (command.step) {
    case ShopQuestion:
        if (command.choice == ChoiceYes) {
            // Gold equal to the price is enough: 100 G buys the 100 G item and leaves 0.
            if (world_state.gold < goods.price) {
                command.step = ShopTooPoor;
            } else {
                world_state.gold -= goods.price;
                set_flag(goods.flag);
                command.step = ShopThanks;
            }
        } else if (command.choice == ChoiceNo) {
            command.step = ShopNotNow;
        } else {
            ask(command, case_number, "「商品を買われますか？」", goods.goods_line, goods.effect_line);
            return 0;
        }
        play_row(command, case_number, shop_rows[command.step]);
        return 0;
    case 3:
    case 5:
    case 7: end_script(command); return 0;
    default: play_row(command, case_number, shop_rows[command.step]); return 0;
    }
}

int run_inn(int16_t case_number, EventCommand& command, const InnPrice& inn) {
    if (command.step != InnQuestion) {
        end_script(command);
        return 0;
    }
    if (command.choice == NoChoice) {
        ask(command, case_number, "「回復しますか？", inn.price_line, blank_line);
        return 0;
    }
    if (command.choice == ChoiceYes) {
        // Three members at 5 G cost 15: with 14 gold the step becomes InnTooPoor, with 15 the
        // party rests and 0 is left. The product is formed in 64 bits and narrowed after the test
        // has shown that the gold covers it.
        int64_t cost = int64_t(party_count()) * inn.price_per_member;
        if (cost > world_state.gold) {
            command.step = InnTooPoor;
        } else {
            sleep_ms(before_chime_ms);
            play_effect(effect(Effect::Kyun));
            sleep_ms(after_chime_ms);
            world_state.gold -= int32_t(cost);
            command.step = InnRested;
            rest_party();
        }
    } else {
        command.step = InnNotNow;
    }
    play_row(command, case_number, inn_rows[command.step]);
    return 0;
}

int run_save_point(int16_t case_number, EventCommand& command) {
    play_in_order(command, case_number, save_point_rows);
    return 0;
}
