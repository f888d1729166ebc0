/*
 * Numbers the pooled effects from 0 and, through each name, picks the template that the pool
 * loads, so renaming a member points it at another template. Four members set their number
 * themselves; the others count on from the one before. A member put in the middle shifts those
 * after it up to the next number set by hand, while one added at the end shifts none.
 */
#pragma once

namespace quintaro {

/// The kinds of pooled effect. The template of a kind is "LevelRes/Effects/" followed by its name.
// clang-format off
enum class PoolType {
    Null, ItemDeadEffect, IceBreak, CookieBreak, FlyCookie, FlyDonut, MultyExplosionEffect, Item_G, Item_Y, Item_B,
    Item_R, Item_V, Item_O, Item_Bless, Item_Dragon, Score_Show, ItemMoveEffect, GameToast, FiveMarchShine,
    SkillBall_Y, SkillBall_G, SkillBall_R, ItemCollectEffect, FlyMacaroon, FlyPearl, EggBorn, IceCreamBlast,
    Task_Effect, Task_EffectFly, StoneBreak, FlyBottleItem, BookBreak_Normal, BookBreak_Color, IceBoxBreak,
    FireWork, map_fish, Map2_fishGroup, Map2_bottom_fish, map_dust, Map3_dustGroup, Map3_bottom_dust, map_cloud,
    // Task_Explode is 44 and the next member 46, so 45 names no effect. Because of such gaps, a
    // loop over the numbers must expect values without a member.
    Map1_cloudGroup, Map1_bottom_cloud, Task_Explode, IceBlockBreak = 46, JellyBreak, DoughnutBreakB,
    DoughnutBreakG, DoughnutBreakO, DoughnutBreakP, DoughnutBreakR, DoughnutBreakY, fx_cracker_bomb, FlyGem,
    // FX_bomb_buding is 60 and the next member 63, which leaves 61 and 62 without a member.
    ExtendBlast, ExtendCollect, DeliciousCandyActive, effects_dajitutexiao_03, FX_bomb_buding, fx_green_bomb = 63,
    FX_bomb_jiaxintang, FX_bomb_kuang, FX_liwu_01, FX_open, FX_looping, FX_bomb_fengshan, FlyChemicalLock,
    FX_lizi_bomb, FX_lizi_fly, FX_lizi_hit, FX_lizi_loop, FX_lizi_shou, SkillBall_V, SkillBall_V_1, SkillBall_V_2,
    FX_caihong_hit, FX_caihong_fly, FX_caihong_start, SkillBall_B, FX_hudie_hit, FX_bangqiu_hit, FX_qipao_hit,
    FX_piqiu_hit, FX_piqiu_start, FX_qipao_start, FX_jiemian_bomb, FX_jiemian_loop, FX_jiemiantongyong_start,
    FX_jiemiantongyong_fly, FX_jiemiantongyong_bomb, FX_jiemiantongyong_tuowei, FX_qipao_posui,
    FX_jiemiantongyong_hit, creamEffect, FX_tangguo_loop, fx_tongyong_TZ, fx_tongyong_RC, fx_qiehuan,
    // The step from 102 to 104 leaves out 103.
    fx_jiemian_lizituowei, FX_bushu_hit = 104, FX_bushu_start, FX_bushu_tuowei, FX_huojian_tishi, FX_huojian_hit,
    // The colour families don't share one order, so a colour can't be turned into an effect by a
    // fixed offset. FX_bomb_red is 113, right after blue, but FX_duoxiao_huiji_red is 138, three
    // after its blue.
    BoneFly, FX_bomb_bolibai, FX_bomb_bolicai, FX_bomb_blue, FX_bomb_red, FX_bomb_green, FX_bomb_orange,
    FX_bomb_violet, FX_bomb_yellow, FX_duoxiao_bomb, FX_duoxiao_guang, FX_duoxiao_lizi, FX_duoxiao_xulie,
    // These twelve come in pairs, from 122 to 133: the FX_heng_ member of a colour is its FX_shu_
    // member plus one, as with blue at 124 and 125.
    FX_shu_yellow, FX_heng_yellow, FX_shu_blue, FX_heng_blue, FX_shu_green, FX_heng_green, FX_shu_red, FX_heng_red,
    FX_shu_violet, FX_heng_violet, FX_shu_orange, FX_heng_orange, FX_bomb_jiugongge, FX_duoxiao_huiji_blue,
    FX_duoxiao_huiji_green, FX_duoxiao_huiji_orange, FX_duoxiao_huiji_red, FX_duoxiao_huiji_violet,
    FX_duoxiao_huiji_yellow, fx_yuanjian_fly, fx_yuanjian_yan, fx_huojian_shang, fx_huojian_xia, fx_huojian_zuo,
    fx_huojian_you, fx_huojian_bomb, fx_box_loop, fx_box_smoke, fx_bomb_danke, fx_pifu_qiehuan, fx_pifu_caidai,
    fx_pifu_caidai01, fx_xunzhang_dianji, fx_bomb_huaduo, fx_wanwan_chuxian, fx_wanwan_xiaoshi, fx_beizi_hong,
    fx_beizi_loop, fx_beizi_tuowei, fx_beizi_cheng, fx_beizi_huang, fx_beizi_lan, fx_beizi_lv, fx_beizi_zi,
    // 166 has no member. From 167 on the numbers run without a gap to the end.
    fx_tangguo_dakai = 167, fx_qiakeli_start, fx_qidai_bomb, fx_baoshi_bomb_green, fx_baoshi_bomb_yellow,
    fx_baoshi_bomb_blue, fx_baoshi_bomb_red, fx_baoshi_bomb_violet, fx_baoshi_bomb_orange, fx_baoshi_fly_green,
    fx_baoshi_fly_yellow, fx_baoshi_fly_blue, fx_baoshi_fly_red, fx_baoshi_fly_violet, fx_baoshi_fly_orange,
    WaterFlower, fx_tangguo_luodi, fx_guodongyu_01, fx_guodongyu_02, fx_guodongyu_03, fx_guodongyu_tuowei,
    // Here you comes before zuo, while the fx_huojian_ and fx_Jelly_ families have zuo first.
    fx_suannai_bomb01, fx_suannai_bomb, fx_qiakeli_shang, fx_qiakeli_xia, fx_qiakeli_you, fx_qiakeli_zuo,
    // The fx_fly_ and fx_baozha_ families do share their colour order, six apart: fx_fly_green is
    // 196 and fx_baozha_green 202.
    fx_binggan_tuowei, fx_shouji, fx_fly_green, fx_fly_yellow, fx_fly_blue, fx_fly_red, fx_fly_violet,
    fx_fly_orange, fx_baozha_green, fx_baozha_yellow, fx_baozha_blue, fx_baozha_red, fx_baozha_violet,
    fx_baozha_orange, YellowFlowerBreak, FlyYellowFlower, FlyCocoFlower, fx_chocolate_bomb, fx_chocolate_chuxian,
    fx_chocolate_lizi, fx_chocolate_smoke, fx_chocolate_tuowei, fx_star_fly, fx_star_bomb, fx_star_flash,
    fx_macaroon_trail, fx_ui_ruchang, fx_guanggao_tuowei, fx_guanggao_hit, fx_guanggao_hit01, fx_hjtong_guang,
    PushRocket_Start, PushRocket_Start_Blue, PushRocket_Start_Green, PushRocket_Start_Orange, PushRocket_Start_Red,
    PushRocket_Start_Violet, PushRocket_Bomb, fx_Beike_Fly, fx_Beike_tuowei, fx_xiaodao_loop, fx_win_loop,
    fx_win_bomb, fx_win_fly, fx_win_bomb01, fx_Beike_Fly_NoShadow1, fx_Beike_Fly_NoShadow2, fx_win_fly01,
    fx_win_bomb02, fx_worm_bomb, fx_worm_fly, fx_worm_bomb2, fx_worm_fly2, fx_xiaodao_fly, fx_loading_jindu,
    fx_wish_fly_small, fx_wish_fly_big, fx_win_egg_tuowei, fx_win_egg_loop, fx_win_egg_bomb_wenhao,
    fx_win_egg_bomb_aixin, fx_win_egg_bomb_wujiaoxin, fx_win_egg_start, fx_wish_bomb, fx_Jelly_shang, fx_Jelly_xia,
    fx_Jelly_zuo, fx_Jelly_you, acc_santa_gift_acc_effect, fx_tangguan_bomb, fx_tangguan_fly, fx_tangguo_chuxian,
    // The last number is 266, too large for a single byte.
    fx_tangguo_xiaoshi,
};
// clang-format on

}  // namespace quintaro
