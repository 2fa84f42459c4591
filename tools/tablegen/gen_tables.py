#!/usr/bin/env python3
"""Generates the game's configuration tables (resources/JSON/*.json, resources/CSV/abtest.csv).

    python3 tools/tablegen/gen_tables.py            write every table
    python3 tools/tablegen/gen_tables.py --check    compare with the committed files, exit 1 on a difference
    python3 tools/tablegen/gen_tables.py --report   also print the economy simulation, stage by stage

Every number comes from the curves below. The values that end up in the files are computed with
Python's decimal module (exact powers, correctly rounded exp/ln), so the output is the same on every
machine; the simulation that checks the balance uses floats and only ever asserts, it writes nothing.

Ships (10001..10050, level L = id - 10000)
    fire per second   DPS(L)   = 10 * 2.2^(L-1)              (two level-L ships give 2/2.2 = 91% of one L+1)
    AttackSpeed(L)    = 100 + 3(L-1) shots per 100 s         (100 .. 247)
    Attack(L)         = DPS(L) * 100 / AttackSpeed(L), 3 significant digits (10 .. 2.43e17)
    BulletSpeed(L)    = 300 + 3(L-1)                         (half the bullet speed, world units/s)
    BasePrice(L)      = 100 * 1.85^(L-1), 3 significant digits (100 .. 1.23e15). Below 2 per level, so a
                        merged ship always sells (recycle pays BasePrice) for less than its two halves cost,
                        and the best-value ship of the quick-buy button leans to the higher levels.
    Diamond(L)        = 15 * 1.1^(L-1)                       (15 .. 1600)
    Power(L)          = Attack * AttackSpeed / 100 (the ship's DPS)
    AttackSpeedShow   = AttackSpeed scaled to 100 at the last ship; AttackShow = 10 .. 100 linear in L.
    Names: five variants of ten hull classes; ShipImage "Ship" + id (drawn under "Altas/Ships/").

Levels (25 stages of 5 levels, global level g = 5(stage-1) + level, 1..125)
    reference top ship   M*(g) = 2 + 48 (g-1)/124            (a level-2 ship after the tutorial, 50 at the end)
    reference fleet      F(g)  = DPS(M*) * min(2.3, 1 + 0.25 (M*-2))   (the firing slots filled from M* down)
    Blood(g)  = F(g) * P(level) / 100, P = 0.80 0.86 0.92 0.98 1.05 (monotone: the next stage's level 1
                is harder than this stage's level 5). A type-1 monster (base HP 100) takes P seconds of F.
    Coin(g)   = 2.1 * G^(g-1), G = 1.85^(12/31) * e^-0.031 = 1.230 per level, while the reference fleet's
                price grows 1.269 per level: each stage asks for a little more play than the one before.
    CoinsPerSecond(g) = 5 * G^(g-1) (5 .. 7.1e11): 20% to 60% of a reference player's kill income there.
    Monsters per level: round(7 + stage/2) + (level-1); types join by stage (2 from stage 2, 3 from 4,
    4 from 7, 5 from 11); every level 5 has a boss (five bosses in turn). Base HP and coins per type:
    100/10, 80/9 (fast), 240/24 (slow), 50/6 (fastest), 360/36; bosses 1600/320.

Economy simulation (asserted on every run)
    A reference player who takes nothing but kills and the free gift boxes (no videos, offline coins,
    diamonds, hero or tech) buys the quick-buy button's best-value ship whenever coins allow, merges every
    pair, keeps the five best ships on the firing slots (12 storage cells) and sells the lowest ship when the
    board is full. Battles: spawn line y 500, targetable below y 230, planet at y -150, the fleet's fire on
    the monster nearest the planet; a lost level replays its stage from level 1. It must finish all 25
    stages with at most 8 replays in any stage, and the coin ship the button offers when a new top level is
    reached must cost at most 4 minutes of that level's kill income. With --report (current tables):
        stages 1 / 10 / 20 / 25 start after 0 / 32 / 178 / 332 minutes; the game ends after 6.2 h
        kill income per second at stage 1 / 10 / 20: 21 / 2.2e5 / 7.5e9; idle: 5 / 5.6e4 / 1.8e9
        the offered coin ship costs 7 .. 107 s of kill income when a new top level is reached
    Four or three firing slots change these by less than 2%.

Other tables
    Shop limits by top level M: coins up to M-3, a video up to M-2, diamonds up to M-1 (level 1 at least);
    from M 20 one level lower, from M 35 two.
    Gift boxes: bands of five top levels [1,5) [5,10) .. [45,51); a normal box gives M-1..M-2 early and
    M-4..M-6 late, the big box (a video, four ships) M-0..M-1 early and M-2..M-4 late.
    Hero: levels 1..46, DPS 1.5 * DPS(h+3), next level from stage 3 + (h-1)/2, diamonds 20 * 1.08^(h-1).
    Hero skills: ten levels each at a fixed price per skill (the dialog shows the next row's price and the
    purchase pays the current row's, so a fixed price keeps the two equal).
    Cannon tech: ten levels each, +10%..+100% damage, +5%..+50% fire rate, -2%..-20% ship prices.
"""

import argparse
import heapq
import json
import math
import struct
import sys
from decimal import ROUND_HALF_UP, Decimal, getcontext
from pathlib import Path

getcontext().prec = 40

ROOT = Path(__file__).resolve().parents[2]
JSON_DIR = ROOT / "resources" / "JSON"
CSV_DIR = ROOT / "resources" / "CSV"

SHIP_COUNT = 50
STAGES = 25
LEVELS_PER_STAGE = 5
LEVEL_COUNT = STAGES * LEVELS_PER_STAGE


# ----------------------------------------------------------------------------------------------------------
# Exact helpers
# ----------------------------------------------------------------------------------------------------------

def dec(x):
    return x if isinstance(x, Decimal) else Decimal(str(x))


def dpow(base, exponent):
    """base^exponent; integer exponents are exact, others go through the correctly rounded exp and ln."""
    base, exponent = dec(base), dec(exponent)
    if exponent == exponent.to_integral_value():
        return base ** int(exponent)
    return (base.ln() * exponent).exp()


def sig(x, digits=3):
    """x rounded half up to `digits` significant digits."""
    x = dec(x)
    if x == 0:
        return x
    quantum = Decimal(1).scaleb(x.adjusted() - digits + 1)
    return x.quantize(quantum, rounding=ROUND_HALF_UP)


def nice_int(x):
    """An integer a designer would write: exact below 1000, three significant digits above."""
    x = dec(x)
    if x < 1000:
        return int(x.quantize(Decimal(1), rounding=ROUND_HALF_UP))
    return int(sig(x, 3))


def nice_float(x, digits=3):
    """A float column value: three significant digits survive the game's seven-digit reading of a float factor."""
    return float(sig(x, digits))


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# ----------------------------------------------------------------------------------------------------------
# Curves
# ----------------------------------------------------------------------------------------------------------

SHIP_DPS_1 = Decimal(10)
SHIP_DPS_STEP = Decimal("2.2")
SHIP_PRICE_1 = Decimal(100)
SHIP_PRICE_STEP = Decimal("1.85")
SHIP_DIAMOND_1 = Decimal(15)
SHIP_DIAMOND_STEP = Decimal("1.1")

REF_TOP_START = Decimal(2)
REF_TOP_PER_LEVEL = Decimal(48) / Decimal(LEVEL_COUNT - 1)  # 12/31 ship levels per game level
LEVEL_PROFILE = [Decimal(p) for p in ("0.80", "0.86", "0.92", "0.98", "1.05")]
LEVEL_COIN_1 = Decimal("2.1")
LEVEL_CPS_1 = Decimal("5")
LEVEL_PACE_DECAY = Decimal("0.031")
LEVEL_GROWTH = dpow(SHIP_PRICE_STEP, REF_TOP_PER_LEVEL) * (-LEVEL_PACE_DECAY).exp()


def ship_dps(level):
    return SHIP_DPS_1 * dpow(SHIP_DPS_STEP, dec(level) - 1)


def ship_attack_speed(level):
    return 100 + 3 * (level - 1)


def ship_attack(level):
    return nice_int(ship_dps(level) * 100 / ship_attack_speed(level))


def ship_base_price(level):
    return nice_int(SHIP_PRICE_1 * dpow(SHIP_PRICE_STEP, level - 1))


def ship_diamond(level):
    return nice_int(SHIP_DIAMOND_1 * dpow(SHIP_DIAMOND_STEP, level - 1))


def ship_power(level):
    return ship_attack(level) * ship_attack_speed(level) // 100


def ref_top(g):
    return REF_TOP_START + REF_TOP_PER_LEVEL * (g - 1)


def ref_fleet(g):
    top = ref_top(g)
    fill = min(Decimal("2.3"), 1 + Decimal("0.25") * (top - 2))
    return ship_dps(top) * fill


def stage_of(g):
    return (g - 1) // LEVELS_PER_STAGE + 1


def level_in_stage(g):
    return (g - 1) % LEVELS_PER_STAGE + 1


def level_blood(g):
    return nice_float(ref_fleet(g) * LEVEL_PROFILE[level_in_stage(g) - 1] / 100)


def level_coin(g):
    return nice_float(LEVEL_COIN_1 * dpow(LEVEL_GROWTH, g - 1))


def level_coins_per_second(g):
    return nice_int(LEVEL_CPS_1 * dpow(LEVEL_GROWTH, g - 1))


# ----------------------------------------------------------------------------------------------------------
# Monsters and level composition
# ----------------------------------------------------------------------------------------------------------

# type: (base HP, coin, speed min, speed max, names, effect colour)
MONSTER_TYPES = {
    1: (100, 10, 26, 32, ["赤甲飞虫", "青甲飞虫", "紫甲飞虫"], "#ff7043"),
    2: (80, 9, 34, 40, ["侦察无人机", "迅捷无人机", "幽影无人机"], "#4fc3f7"),
    3: (240, 24, 16, 20, ["重甲巨虫", "岩甲巨虫", "钢甲巨虫"], "#a1887f"),
    4: (50, 6, 42, 48, ["刺针蜂", "毒针蜂", "雷针蜂"], "#ffd54f"),
    5: (360, 36, 20, 24, ["晶核卫士", "晶核战将", "晶核统领"], "#ba68c8"),
}
BOSS_TYPE = 9
BOSS_BLOOD = 1600
BOSS_COIN = 320
BOSS_SPEED = (10, 12)
BOSSES = [
    (9001, "虫巢母皇", "#e53935"),
    (9002, "机械霸主", "#1e88e5"),
    (9003, "熔岩巨兽", "#fb8c00"),
    (9004, "深渊魔眼", "#8e24aa"),
    (9005, "星核吞噬者", "#00acc1"),
]

# Share of each monster type from a stage on; the last matching entry applies.
STAGE_MIX = [
    (1, {1: 100}),
    (2, {1: 75, 2: 25}),
    (4, {1: 50, 2: 30, 3: 20}),
    (7, {1: 40, 2: 25, 3: 20, 4: 15}),
    (11, {1: 30, 2: 20, 3: 20, 4: 15, 5: 15}),
]


def monster_id(mtype, variant):
    return 1000 + mtype * 100 + variant


# Pictures under "Altas/Monsters/" (see resources/ART.md): the fifteen normal monsters take the eight
# creature pictures in turn, so neighbouring variants never look alike; the bosses take the four boss ones.
MONSTER_PICTURES = 8
BOSS_PICTURES = 4


def monster_picture(mtype, variant):
    return "monster_%02d" % (((mtype - 1) * 3 + variant - 1) % MONSTER_PICTURES + 1)


def level_monster_counts(g):
    stage, level = stage_of(g), level_in_stage(g)
    total = int((Decimal(7) + Decimal(stage) / 2).quantize(Decimal(1), rounding=ROUND_HALF_UP)) + level - 1
    mix = [m for first, m in STAGE_MIX if stage >= first][-1]
    # Largest remainder, ties to the lower type, so the counts always add up to the total.
    shares = {t: Decimal(total * pct) / 100 for t, pct in mix.items()}
    counts = {t: int(s) for t, s in shares.items()}
    left = total - sum(counts.values())
    for t in sorted(mix, key=lambda t: (-(shares[t] - int(shares[t])), t))[:left]:
        counts[t] += 1
    return {t: c for t, c in sorted(counts.items()) if c > 0}


def level_boss(g):
    if level_in_stage(g) != LEVELS_PER_STAGE:
        return 0
    return BOSSES[(stage_of(g) - 1) % len(BOSSES)][0]


# ----------------------------------------------------------------------------------------------------------
# Table rows
# ----------------------------------------------------------------------------------------------------------

SHIP_CLASSES = ["侦察艇", "突击艇", "护卫舰", "驱逐舰", "巡洋舰", "战列舰", "无畏舰", "航空母舰", "星河要塞", "天穹旗舰"]
SHIP_VARIANTS = ["疾风", "寒霜", "雷霆", "烈焰", "幻影"]
BULLET_COLORS = ["#8fd3ff", "#7cffb2", "#ffe27a", "#ffb36b", "#ff7b7b",
                 "#ff7bd5", "#c38bff", "#7b9bff", "#7bfff4", "#fff7c2"]


def battleship_rows():
    rows = {}
    top_speed = ship_attack_speed(SHIP_COUNT)
    for level in range(1, SHIP_COUNT + 1):
        cls = (level - 1) // 5
        ship_id = 10000 + level
        rows[str(ship_id)] = {
            "Id": ship_id,
            "Level": level,
            "Name": SHIP_VARIANTS[(level - 1) % 5] + SHIP_CLASSES[cls],
            "_Attack": str(ship_attack(level)),
            "AttackSpeed": ship_attack_speed(level),
            "BulletSpeed": 300 + 3 * (level - 1),
            "_BasePrice": str(ship_base_price(level)),
            "Diamond": ship_diamond(level),
            "ShipImage": "Ship%d" % ship_id,
            "BulletImage": "Bullet%02d" % (cls + 1),
            "BulletColor": BULLET_COLORS[cls],
            "AttackSpeedShow": nice_int(Decimal(ship_attack_speed(level) * 100) / top_speed),
            "AttackShow": nice_int(10 + Decimal(90 * (level - 1)) / (SHIP_COUNT - 1)),
            "_Power": str(ship_power(level)),
        }
    return rows


def buff_rows():
    return {
        "1001": {"Id": 1001, "Name": "自动合成", "Time": 300, "Diamond": 40, "VR": True, "UpgradeData": 1},
        "1002": {"Id": 1002, "Name": "攻速翻倍", "Time": 180, "Diamond": 40, "VR": True, "UpgradeData": 2},
        "1003": {"Id": 1003, "Name": "收益翻倍", "Time": 300, "Diamond": 30, "VR": True, "UpgradeData": 2},
    }


# Item ids of the item table; the icons live under "icon/".
ITEMS = [
    (1001, "金币", "coin"),
    (1002, "钻石", "diamond"),
    (1003, "金币收益", "income"),
    (3001, "礼盒", "giftbox"),
    (3002, "超级礼盒", "biggiftbox"),
    (3003, "奖励翻倍", "spin_mul"),
    (3004, "随机战舰", "ship"),
    (9000, "视频", "video"),
]
ICON_OF_ITEM = {item_id: image for item_id, _, image in ITEMS}


def freeturntable_rows():
    # (name, item, count, weight, weight while a multiplier waits). The multiplier never comes twice in a
    # row, and a waiting multiplier leans the wheel to the bigger prizes.
    prizes = [
        ("10分钟收益", 1003, 600, 22, 16),
        ("钻石x20", 1002, 20, 20, 16),
        ("30分钟收益", 1003, 1800, 12, 16),
        ("钻石x50", 1002, 50, 10, 14),
        ("随机战舰", 3004, 1, 14, 10),
        ("奖励翻倍", 3003, 2, 10, 0),
        ("1小时收益", 1003, 3600, 7, 16),
        ("钻石x100", 1002, 100, 5, 12),
    ]
    rows = {}
    for i, (name, item, count, weight, weight_double) in enumerate(prizes, start=1):
        rows[str(i)] = {"Id": i, "Name": name, "Item": item, "Count": count, "Weight": weight,
                        "WeightDouble": weight_double, "Image": ICON_OF_ITEM[item]}
    return rows


def item_rows():
    return {str(i): {"Id": i, "Name": name, "Image": image} for i, name, image in ITEMS}


GIFT_BAND_EDGES = [1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 51]


def gift_band_choices(low, big):
    """(Money, Weight) rows of the band starting at top level `low`."""
    if big:
        if low < 5:
            return [(0, 30), (1, 70)]
        if low < 10:
            return [(1, 30), (2, 50), (3, 20)]
        return [(2, 30), (3, 50), (4, 20)]
    if low < 5:
        return [(1, 60), (2, 40)]
    if low < 10:
        return [(2, 30), (3, 45), (4, 25)]
    if low < 15:
        return [(3, 30), (4, 45), (5, 25)]
    return [(4, 30), (5, 45), (6, 25)]


def giftbox_rows(big):
    rows = {}
    next_id = 1
    for low, high in zip(GIFT_BAND_EDGES, GIFT_BAND_EDGES[1:]):
        for money, weight in gift_band_choices(low, big):
            rows[str(next_id)] = {"Id": next_id, "TopShipLevelMin": low, "TopShipLevelMax": high,
                                  "Money": money, "Weight": weight}
            next_id += 1
    return rows


def level_rows():
    rows = {}
    for g in range(1, LEVEL_COUNT + 1):
        boss = level_boss(g)
        rows[str(g)] = {
            "Id": g,
            "Stage": stage_of(g),
            "Level": level_in_stage(g),
            "Type": 2 if boss else 1,
            "Monster": {str(t): c for t, c in level_monster_counts(g).items()},
            "Boss": boss,
            "Blood": level_blood(g),
            "Coin": level_coin(g),
            "_CoinsPerSecond": str(level_coins_per_second(g)),
        }
    return rows


def monster_rows():
    rows = {}
    for mtype, (blood, coin, smin, smax, names, colour) in MONSTER_TYPES.items():
        for variant, name in enumerate(names, start=1):
            mid = monster_id(mtype, variant)
            rows[str(mid)] = {
                "Id": mid, "Type": mtype, "Boss": False, "Name": name, "Image": monster_picture(mtype, variant),
                "_Blood": str(blood), "SpeedMin": smin + variant - 1, "SpeedMax": smax + variant - 1,
                "Coin": coin, "Action": "move", "EffectFile": "Boom", "EffectColor": colour,
            }
    for i, (mid, name, colour) in enumerate(BOSSES):
        rows[str(mid)] = {
            "Id": mid, "Type": BOSS_TYPE, "Boss": True, "Name": name, "Image": "boss_%02d" % (i % BOSS_PICTURES + 1),
            "_Blood": str(BOSS_BLOOD), "SpeedMin": BOSS_SPEED[0], "SpeedMax": BOSS_SPEED[1], "Coin": BOSS_COIN,
            "Action": "boss", "EffectFile": "BossBoom", "EffectColor": colour,
        }
    return rows


# Every row id that the game reads, with the value and what it means.
OTHER_DATA = [
    (1, 7200, "离线收益最长累计时间（秒）"),
    (2, 30, "离线收益双倍领取所需钻石"),
    (3, 300, "看视频领金币：获得当前关卡多少秒的收益"),
    (6, 5, "每波怪物数量"),
    (7, 8, "同一波内两只怪物的最短间隔（0.1秒）"),
    (8, 15, "同一波内两只怪物的最长间隔（0.1秒）"),
    (9, 4, "两波怪物之间的间隔（秒）"),
    (10, 60, "普通礼盒掉落间隔（秒）"),
    (11, 300, "超级礼盒掉落间隔（秒）"),
    (12, 90, "飞碟飞走后再次出现的间隔（秒）"),
    (13, 120, "飞碟奖励领取或关闭后再次出现的间隔（秒）"),
    (14, 5, "飞碟红包每日次数"),
    (15, 20, "普通礼盒每日快速掉落次数"),
    (16, 150, "普通礼盒超过每日次数后的掉落间隔（秒）"),
    (17, 10, "超级礼盒每日次数"),
    (18, 5, "飞碟收益翻倍每日次数"),
    (22, 30, "发现新战舰看视频奖励钻石"),
    (23, 20, "看视频领钻石：每次钻石数"),
    (24, 10, "看视频领钻石：每日次数"),
    (25, 3, "转盘每日免费次数"),
    (26, 1, "转盘看一次视频获得的次数"),
    (27, 5, "转盘每日可看视频次数"),
    (28, 500, "初始金币"),
    (29, 10, "看视频领金币：每日次数"),
]


def other_rows():
    return {str(i): {"Id": i, "Data": data, "Info": info} for i, data, info in OTHER_DATA}


def red_rows():
    packets = [
        (1, "新人红包", 0.3, True, 1),
        (2, "登录红包", 0.5, True, 0),
        (3, "连续登录红包", 1.0, True, 0),
        (4, "限时红包", 0.2, True, 0),
        (5, "通关红包", 0.1, False, 0),
    ]
    return {str(i): {"Id": i, "Name": name, "Money": money, "Show": show, "NewUser": new_user}
            for i, name, money, show, new_user in packets}


def shop_limits(top):
    """(diamonds, video, coins): the highest ship level each currency buys at top level `top`."""
    below = 3 if top < 20 else 4 if top < 35 else 5
    return max(1, top - below + 2), max(1, top - below + 1), max(1, top - below)


def shop_rows():
    rows = {}
    for top in range(1, SHIP_COUNT + 1):
        diamond, video, coin = shop_limits(top)
        rows[str(top)] = {"Id": top, "DiamondBuyMax": diamond, "VRBuyMax": video, "CoinBuyMax": coin}
    return rows


def signin_rows():
    days = [(1002, 20.0), (1003, 600.0), (1002, 30.0), (3004, 1.0), (1002, 50.0), (1003, 1800.0), (1002, 100.0)]
    rows = {}
    for day, (item, count) in enumerate(days, start=1):
        name = dict((i, n) for i, n, _ in ITEMS)[item]
        rows[str(day)] = {"Id": day, "Day": "第%d天" % day, "Name": name, "Item": item, "Count": count}
    return rows


TECH = [
    # (tech id, name, info, percentage per level, diamonds per level)
    (1001, "火力强化", "所有战舰子弹伤害提升", [10 * l for l in range(1, 11)],
     [100, 150, 220, 300, 400, 520, 660, 820, 1000, 1200]),
    (1002, "急速装填", "所有战舰攻击速度提升", [5 * l for l in range(1, 11)],
     [100, 150, 220, 300, 400, 520, 660, 820, 1000, 1200]),
    (1003, "军需折扣", "金币购买战舰的价格降低", [2 * l for l in range(1, 11)],
     [80, 120, 180, 250, 330, 420, 520, 640, 780, 950]),
]


def skill_rows():
    rows = {}
    for tech, name, info, data, diamonds in TECH:
        for level, (pct, price) in enumerate(zip(data, diamonds), start=1):
            rid = (tech - 1000) * 100 + level
            rows[str(rid)] = {"Id": rid, "SkillId": tech, "Name": name, "Info": info, "Level": level,
                              "Data": pct, "Diamond": price}
    return rows


# (task type, info format, goals: (target, reward item, reward count, activity), jump page, jump text)
TASKS = [
    (10001, "登录游戏{0}次", [(1, 1002, 10, 10)], 0),
    (10002, "转动幸运转盘{0}次", [(1, 1002, 10, 5), (3, 1003, 600, 5), (5, 1002, 20, 10)], 1),
    (10003, "使用攻速翻倍{0}次", [(1, 1002, 10, 10), (3, 1003, 900, 10)], 2),
    (10004, "使用自动合成{0}次", [(1, 1002, 10, 10), (3, 1003, 900, 10)], 3),
    (10005, "观看视频{0}次", [(3, 1002, 10, 5), (6, 1003, 600, 5), (10, 1002, 20, 10), (15, 1002, 30, 10)], 0),
    (10006, "消耗钻石{0}次", [(1, 1003, 300, 5), (3, 1002, 10, 5), (5, 1003, 900, 10)], 5),
    (10007, "合成战舰{0}次", [(10, 1003, 300, 5), (30, 1002, 10, 5), (60, 1003, 900, 10), (100, 1002, 20, 10)], 0),
    (10008, "升级战舰科技{0}次", [(1, 1003, 600, 10), (2, 1002, 20, 10)], 5),
    (10009, "击败首领{0}次", [(1, 1002, 10, 5), (3, 1003, 900, 10), (5, 1002, 20, 10)], 0),
    (10010, "升级晶犀{0}次", [(1, 1003, 600, 10), (2, 1002, 20, 10)], 6),
    (10011, "升级狂暴技能{0}次", [(1, 1002, 20, 10)], 7),
    (10012, "升级分身技能{0}次", [(1, 1002, 20, 10)], 7),
    (10013, "升级激光技能{0}次", [(1, 1002, 20, 10)], 7),
    (10014, "累计在线{0}分钟", [(5, 1003, 300, 5), (15, 1002, 10, 5), (30, 1003, 900, 10), (60, 1002, 30, 10)], 0),
    (10015, "升级任意晶犀技能{0}次", [(1, 1003, 600, 10), (3, 1002, 30, 10)], 7),
]


def task_rows():
    rows = {}
    order = 0
    for task_type, info, goals, jump in TASKS:
        for type_order, (target, item, count, activity) in enumerate(goals, start=1):
            order += 1
            rid = (task_type - 10000) * 100 + type_order
            rows[str(rid)] = {
                "Id": rid, "Order": order, "Online": task_type == 10014, "TypeOrder": type_order, "Info": info,
                "TaskType": task_type, "Data": target, "Reward": {str(item): count}, "Activity": activity,
                "JumpPop": jump, "JumpPopInfo": "前往" if jump else "",
            }
    return rows


# The sound names the game plays, in the order the sound manager lists them, with their volume.
SOUNDS = [
    ("buy", 80), ("button", 70), ("level_up", 90), ("synthesis", 90), ("get_fragments", 80), ("shot", 35),
    ("gifts", 90), ("victory", 100), ("failure", 100), ("explosion", 55), ("debut", 100), ("death", 100),
    ("hit", 60),
]


def sound_rows():
    return {name: {"Id": name, "FileName": name, "Cycle": False, "Loud": loud} for name, loud in SOUNDS}


TEXTS = [
    ("CoinNoEnough", "金币不足"),
    ("DiamondNoEnough", "钻石不足"),
    ("PlaceNoEnough", "格子已满，请先合成或回收战舰"),
]


def text_rows():
    return {tid: {"Id": tid, "Zh": zh} for tid, zh in TEXTS}


HERO_MAX_LEVEL = 46  # the last level bought at the last stage


def hero_attack_speed(level):
    return 100 + 2 * (level - 1)


def hero_rows():
    rows = {}
    for level in range(1, HERO_MAX_LEVEL + 1):
        dps = Decimal("1.5") * ship_dps(level + 3)
        rows[str(level)] = {
            "Level": level,
            "_Attack": str(nice_int(dps * 100 / hero_attack_speed(level))),
            "AttackSpeed": hero_attack_speed(level),
            "Crit": 5 + (level - 1) // 2,
            "CritMultiple": 1.5 + 0.125 * ((level - 1) // 4),
            "UpgradeLevel": min(STAGES, 3 + (level - 1) // 2),
            "Data": nice_int(20 * dpow("1.08", level - 1)),
        }
    return rows


HERO_SKILL_LEVELS = 10
HERO_SKILLS = [
    # (skill, name, icon, info format, first hero level, price per level)
    (1001, "狂暴", "skill_rage", "{2}秒内晶犀攻击提升{0}%，攻速提升{1}%，冷却{3}秒", 2, 150),
    (1002, "分身", "skill_twin", "召唤两个分身并肩作战{1}秒，战力提升{0}%，冷却{2}秒", 5, 200),
    (1003, "激光", "skill_laser", "发射激光，对下方所有敌人造成{0}倍伤害，冷却{1}秒", 8, 250),
]


def hero_skill_values(skill, level):
    """(Time, Attack, Speed, CD); Attack and Speed are multiples of 1/8 so their percentages read cleanly."""
    i = level - 1
    if skill == 1001:
        return 8 + i, 1.25 + 0.125 * i, 1.5 + 0.125 * i, 60 - 2 * i
    if skill == 1002:
        return 8 + i, 1.0 + 0.125 * i, 1.0, 80 - 3 * i
    return 1, 5.0 + 2.5 * i, 1.0, 60 - 3 * i


def rolebuff_rows():
    rows = {}
    for skill, name, _, _, first_level, price in HERO_SKILLS:
        for level in range(1, HERO_SKILL_LEVELS + 1):
            time, attack, speed, cd = hero_skill_values(skill, level)
            rid = (skill - 1000) * 100 + level
            rows[str(rid)] = {"Id": rid, "BuffLevel": level, "BuffId": skill, "Name": name, "Time": time,
                              "Attack": attack, "Speed": speed, "CD": cd,
                              "UpgradeLevel": first_level + 4 * (level - 1), "Data": price}
    return rows


def activity_rows():
    chests = [(1, 20, 1002, 20), (2, 40, 1003, 900), (3, 60, 1002, 50), (4, 100, 1002, 100)]
    return {str(i): {"Id": i, "Activity": act, "Reward": {str(item): count}, "VR": 1}
            for i, act, item, count in chests}


def rolebuffinfo_rows():
    return {str(skill): {"BuffId": skill, "Name": name, "Image": image, "Info": info}
            for skill, name, image, info, _, _ in HERO_SKILLS}


TEN_YUAN_TIER = 43
# Cash-out tiers the server lists (id, amount in fen, ship level, hero level); 43 is the ten-yuan tier.
CASH_TIERS = [(40, 30, 2, 1), (41, 50, 5, 1), (42, 100, 8, 2), (43, 1000, 15, 10), (44, 2000, 25, 16),
              (45, 5000, 32, 24), (46, 10000, 40, 32), (47, 20000, 48, 42)]


def redcointask_rows():
    return {str(i): {"id": i, "amount": amount, "BattleshipLevel": ship, "RoleLevel": role}
            for i, amount, ship, role in CASH_TIERS}


TABLES = [
    ("BattleshipData", battleship_rows),
    ("BuffData", buff_rows),
    ("FreeturntableData", freeturntable_rows),
    ("ItemData", item_rows),
    ("GiftboxData", lambda: giftbox_rows(False)),
    ("AdgiftboxData", lambda: giftbox_rows(True)),
    ("LevelData", level_rows),
    ("MonsterData", monster_rows),
    ("OtherData", other_rows),
    ("RedData", red_rows),
    ("ShopData", shop_rows),
    ("SigninData", signin_rows),
    ("SkillData", skill_rows),
    ("TaskData", task_rows),
    ("SoundData", sound_rows),
    ("TextData", text_rows),
    ("RoleData", hero_rows),
    ("RolebuffData", rolebuff_rows),
    ("ActivityData", activity_rows),
    ("RolebuffinfoData", rolebuffinfo_rows),
    ("RedcointaskData", redcointask_rows),
]

# ----------------------------------------------------------------------------------------------------------
# The experiment table
# ----------------------------------------------------------------------------------------------------------

AB_HEADER = ["name", "div", "key", "do_exp_in_andoid", "do_exp_in_ios", "default_andriod_exp_group",
             "default_ios_exp_group", "default_editor_exp_group", "group_count",
             "group1", "group2", "group3", "group4", "group5"]
AB_TYPES = ["string", "string", "string", "int", "int", "int", "int", "int", "int",
            "string", "string", "string", "string", "string"]
AB_EXPLAIN = ["实验名称", "分流名", "参数及本地覆盖的键", "安卓是否做实验", "iOS是否做实验", "安卓默认组",
              "iOS默认组", "编辑器默认组", "分组数量", "第1组（值-说明）", "第2组", "第3组", "第4组", "第5组"]
# (name, diversion, key, android, ios, android default, ios default, editor default, groups)
AB_ROWS = [
    ("商店广告iOS", "DIV_DEFAULT", "KEY_SHOP_AD_IOS", 0, 1, 2, 2, 2, ["1-不显示广告", "2-显示广告"]),
    ("关卡转盘", "DIV_LEVEL_SPIN_WHEEL", "KEY_LEVEL_SPIN_WHEEL", 1, 0, 1, 1, 1, ["1-第5关开启", "2-第3关开启"]),
    ("首页新界面", "DIV_HOME_UI_NEW_2", "KEY_HOME_UI_NEW_2", 1, 0, 1, 1, 1, ["1-旧界面", "2-新界面"]),
    ("狂暴动画", "DIV_CRAZY_MODE_ANIM_2", "KEY_CRAZY_MODE_ANIM_2", 1, 0, 1, 1, 1,
     ["1-无动画", "2-短动画", "3-长动画"]),
    ("晶犀入口", "DIV_PELVOR_2", "KEY_PELVOR_2", 1, 0, 1, 1, 1, ["1-旧入口", "2-新入口"]),
    ("黄金宝箱", "DIV_GOLDEN_BOX_2", "KEY_GOLDEN_BOX_2", 1, 0, 1, 1, 1, ["1-关闭", "2-每日一次", "3-每日三次"]),
    ("隐私预弹窗", "DIV_PRE_PRIVACY_DIALOG", "KEY_PRE_PRIVACY_DIALOG", 1, 0, 1, 1, 1, ["1-不弹出", "2-弹出"]),
    ("签到提示", "DIV_SIGN_TIPS", "KEK_SIGN_TIPS", 1, 0, 1, 1, 1, ["1-不提示", "2-提示"]),
    ("首页刷新战舰等级", "DIV_HOME_SPAWN_QUILA_LV", "KEY_HOME_SPAWN_QUILA_LV", 1, 0, 1, 1, 1,
     ["1-最高等级减4", "2-最高等级减3", "3-最高等级减5"]),
    ("实名认证", "DIV_USER_VERIFIED", "KEY_USER_VERIFIED", 1, 0, 1, 1, 1, ["1-进入时认证", "2-提现时认证"]),
    ("碎片任务入口", "DIV_PIECE_TASK_ENTRANCE", "KEY_PIECE_TASK_ENTRANCE", 1, 0, 1, 1, 1, ["1-隐藏", "2-显示"]),
    ("金蛋提示", "DIV_GOLD_EGG_TIP", "KEY_GOLD_EGG_TIP", 1, 0, 1, 1, 1, ["1-不提示", "2-提示"]),
]


def abtest_csv():
    lines = [",".join(AB_HEADER), ",".join(AB_TYPES), ",".join(AB_EXPLAIN)]
    for name, div, key, android, ios, d_android, d_ios, d_editor, groups in AB_ROWS:
        cells = [name, div, key, str(android), str(ios), str(d_android), str(d_ios), str(d_editor),
                 str(len(groups))] + groups + [""] * (5 - len(groups))
        lines.append(",".join(cells))
    return "\n".join(lines) + "\n"


# ----------------------------------------------------------------------------------------------------------
# Output
# ----------------------------------------------------------------------------------------------------------

def json_value(value):
    """JSON text of a cell; big floats in exponent form (1.45e+16) so every float column reads alike."""
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if abs(value) >= 1e6:
            return "{:e}".format(Decimal(repr(value)).normalize())
        return repr(value)
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    if isinstance(value, dict):
        return "{" + ", ".join("%s: %s" % (json_value(k), json_value(v)) for k, v in value.items()) + "}"
    raise TypeError(value)


def dump_table(rows):
    """One row per line, members in their given order."""
    lines = ["  %s: %s" % (json_value(key), json_value(row)) for key, row in rows.items()]
    return "{\n" + ",\n".join(lines) + "\n}\n"


def build_outputs():
    outputs = {JSON_DIR / (name + ".json"): dump_table(build()) for name, build in TABLES}
    outputs[CSV_DIR / "abtest.csv"] = abtest_csv()
    return outputs


# ----------------------------------------------------------------------------------------------------------
# Design checks on the generated rows
# ----------------------------------------------------------------------------------------------------------

def check_design(tables):
    ships = tables["BattleshipData"]
    for level in range(1, SHIP_COUNT):
        a, b = ships[str(10000 + level)], ships[str(10001 + level)]
        fire_a = int(a["_Attack"]) * a["AttackSpeed"]
        fire_b = int(b["_Attack"]) * b["AttackSpeed"]
        assert fire_b > 2 * fire_a, "merging ship %d is not worth it" % level
        assert int(b["_BasePrice"]) < 2 * int(a["_BasePrice"]), "ship %d sells above its two halves" % level
        assert b["Diamond"] >= a["Diamond"] and b["AttackShow"] >= a["AttackShow"]
    tiers = tables["RedcointaskData"]
    assert tiers[str(TEN_YUAN_TIER)]["amount"] == 1000, "the ten-yuan tier pays 1000 fen"
    levels = list(tables["LevelData"].values())
    for a, b in zip(levels, levels[1:]):
        assert b["Blood"] > a["Blood"], "blood must rise at level %d" % b["Id"]
        assert b["Coin"] > a["Coin"], "coins must rise at level %d" % b["Id"]
        assert int(b["_CoinsPerSecond"]) >= int(a["_CoinsPerSecond"]), "income must rise at level %d" % b["Id"]
    # Percentages shown in the hero skill descriptions are computed in single precision: keep them clean.
    for row in tables["RolebuffData"].values():
        for value in (row["Attack"], row["Speed"]):
            shown = "%.7g" % f32(f32(f32(value) - 1) * 100)
            assert "e" not in shown and ("." not in shown or len(shown.split(".")[1]) <= 2), shown


# ----------------------------------------------------------------------------------------------------------
# Economy simulation
# ----------------------------------------------------------------------------------------------------------

SPAWN_Y, TARGET_Y, PLANET_Y = 500.0, 230.0, -150.0
STORAGE_CELLS, FIRING_SLOTS = 12, 5
LEVEL_OVERHEAD = 3.0  # seconds between two levels: the level change, drops flying home
STAGE_OVERHEAD = 8.0  # the pass dialog and the reward claim
MAX_REPLAYS_PER_STAGE = 8
MAX_OFFER_SECONDS = 240
IDLE_SHARE = (0.2, 0.8)


def spawn_times(count, boss, other):
    per_wave = other[6]
    gap = (other[7] + other[8]) / 20.0
    pause = float(other[9])
    times, tick, in_wave = [], 0.0, 0
    if boss:
        times.append(0.0)
        tick, in_wave = pause, 1
    while len(times) < count + (1 if boss else 0):
        times.append(tick)
        if in_wave < per_wave - 1:
            tick += gap
            in_wave += 1
        else:
            tick += pause
            in_wave = 1
    return times


def fight(monsters, boss, fire, other):
    """Monsters as (hp, speed, coins), boss first. The fleet's fire goes to the monster nearest the planet."""
    times = spawn_times(len(monsters) - (1 if boss else 0), boss, other)
    arrivals = sorted((t + (SPAWN_Y - TARGET_Y) / v, t + (SPAWN_Y - PLANET_Y) / v, hp, coins)
                      for (hp, v, coins), t in zip(monsters, times))
    ready, t, i, earned, killed = [], 0.0, 0, 0.0, 0
    while killed < len(arrivals):
        if not ready:
            t = max(t, arrivals[i][0])
        while i < len(arrivals) and arrivals[i][0] <= t + 1e-9:
            _, deadline, hp, coins = arrivals[i]
            heapq.heappush(ready, [deadline, hp, coins])
            i += 1
        target = ready[0]
        next_arrival = arrivals[i][0] if i < len(arrivals) else float("inf")
        dead_at = t + target[1] / fire
        if dead_at > target[0] and target[0] <= next_arrival:
            return False, target[0], earned
        if dead_at <= next_arrival:
            t = dead_at
            heapq.heappop(ready)
            earned += target[2]
            killed += 1
        else:
            target[1] -= fire * (next_arrival - t)
            t = next_arrival
    return True, t, earned


def level_monsters(tables, g):
    row = tables["LevelData"][str(g)]
    rows_by_id = tables["MonsterData"]
    by_type = {}
    for m in rows_by_id.values():
        by_type.setdefault(m["Type"], []).append(m)
    blood, coin = f32(row["Blood"]), f32(row["Coin"])
    monsters = []

    def add(m):
        speed = (m["SpeedMin"] + m["SpeedMax"]) / 2.0
        monsters.append((int(m["_Blood"]) * blood, speed, math.floor(f32(coin * m["Coin"]))))

    if row["Boss"]:
        add(rows_by_id[str(row["Boss"])])
    for mtype, count in row["Monster"].items():
        for k in range(count):
            variants = by_type[int(mtype)]
            add(variants[k % len(variants)])
    return monsters, row["Boss"] != 0


def price_of(tables, level, bought):
    base = int(tables["BattleshipData"][str(10000 + level)]["_BasePrice"])
    n = bought.get(level, 1)
    if n == 1:
        return float(base)
    return base * f32(f32(math.exp(0.068 * n)) * f32(0.92941))


def best_match(tables, top, bought):
    low = max(1, top - 9)
    high = max(low, tables["ShopData"][str(top)]["CoinBuyMax"])
    best = None
    for level in range(low, high + 1):
        price = price_of(tables, level, bought)
        value = price // 2 ** (level - 1)
        if best is None or value < best[0]:
            best = (value, level, price)
    return best[1], best[2]


def gift_roll(tables, top):
    """The heaviest row of the band that holds `top`, the box a player sees most often."""
    rows = [r for r in tables["GiftboxData"].values() if r["TopShipLevelMin"] <= top < r["TopShipLevelMax"]]
    return max(1, top - max(rows, key=lambda r: r["Weight"])["Money"])


def simulate(tables, report):
    other = {int(k): v["Data"] for k, v in tables["OtherData"].items()}
    ships = tables["BattleshipData"]
    dps = {int(r["Level"]): int(r["_Attack"]) * r["AttackSpeed"] / 100.0 for r in ships.values()}
    # After the tutorial: one ship bought and merged.
    board = [2]
    bought = {1: 2}
    coins = float(other[28] - int(ships["10001"]["_BasePrice"]))
    top, clock, box_clock, g = 2, 0.0, 0.0, 1
    stage_start = {1: (0.0, 2, 0)}
    first_top = {}
    level_income = {}
    stage_income = {}
    fails = 0
    fails_by_stage = {}
    while g <= LEVEL_COUNT:
        assert clock < 40 * 3600, "the reference player is stuck at level %d" % g
        fire = sum(dps[l] for l in sorted(board, reverse=True)[:FIRING_SLOTS])
        monsters, boss = level_monsters(tables, g)
        won, spent, earned = fight(monsters, boss, fire, other)
        elapsed = spent + LEVEL_OVERHEAD + (STAGE_OVERHEAD if won and level_in_stage(g) == 5 else 0.0)
        clock += elapsed
        coins += earned
        if won and g not in level_income:
            level_income[g] = earned / elapsed
            stage_income.setdefault(stage_of(g), [0.0, 0.0])
            stage_income[stage_of(g)][0] += earned
            stage_income[stage_of(g)][1] += elapsed
        box_clock += elapsed
        while box_clock >= other[10]:
            box_clock -= other[10]
            if len(board) < STORAGE_CELLS + FIRING_SLOTS:
                board.append(gift_roll(tables, top))
        while True:
            level, price = best_match(tables, top, bought)
            if coins < price:
                break
            if len(board) >= STORAGE_CELLS + FIRING_SLOTS:
                board.sort()
                if board[0] >= level:
                    break
                coins += int(ships[str(10000 + board[0])]["_BasePrice"])
                del board[0]
            coins -= price
            bought[level] = bought.get(level, 1) + 1
            board.append(level)
            merged = True
            while merged:
                merged = False
                board.sort()
                for k in range(len(board) - 1):
                    if board[k] == board[k + 1] and board[k] < SHIP_COUNT:
                        new_level = board[k] + 1
                        del board[k:k + 2]
                        board.append(new_level)
                        if new_level > top:
                            top = new_level
                            first_top[top] = (g,) + best_match(tables, top, bought)
                        merged = True
                        break
        if won:
            g += 1
            if g <= LEVEL_COUNT and level_in_stage(g) == 1:
                stage_start[stage_of(g)] = (clock, top, fails)
        else:
            fails += 1
            fails_by_stage[stage_of(g)] = fails_by_stage.get(stage_of(g), 0) + 1
            g = (stage_of(g) - 1) * LEVELS_PER_STAGE + 1

    problems = []
    if top != SHIP_COUNT:
        problems.append("the reference player ends with ship %d" % top)
    worst_stage = max(fails_by_stage.values(), default=0)
    if worst_stage > MAX_REPLAYS_PER_STAGE:
        problems.append("a stage needs %d replays" % worst_stage)

    # The ship the button offers when a new top level is reached costs a few minutes of that level's income.
    affordability = {}
    for level, (g_reached, _, price) in sorted(first_top.items()):
        income = level_income[max(k for k in level_income if k <= g_reached)]
        affordability[level] = price / income
        if price / income > MAX_OFFER_SECONDS:
            problems.append("ship %d: the offered ship costs %.0f s of income" % (level, price / income))

    cps_ratio = []
    for stage, (earned_in_stage, time_in_stage) in stage_income.items():
        for level in range(1, LEVELS_PER_STAGE + 1):
            cps = int(tables["LevelData"][str((stage - 1) * LEVELS_PER_STAGE + level)]["_CoinsPerSecond"])
            cps_ratio.append(cps / (earned_in_stage / time_in_stage))
    if not IDLE_SHARE[0] <= min(cps_ratio) <= max(cps_ratio) <= IDLE_SHARE[1]:
        problems.append("idle income is %.2f .. %.2f of the kill income" % (min(cps_ratio), max(cps_ratio)))

    if report or problems:
        print("stage  starts at   top ship  replays so far   kill income/s   idle income/s")
        for stage, (at, ship, fails_so_far) in sorted(stage_start.items()):
            first = (stage - 1) * 5 + 1
            earned_in_stage, time_in_stage = stage_income.get(stage, (0.0, 1.0))
            print("%5d %9.1f min %8d %14d %15.3g %15s" % (
                stage, at / 60, ship, fails_so_far, earned_in_stage / time_in_stage,
                tables["LevelData"][str(first)]["_CoinsPerSecond"]))
        print("the game ends after %.1f h with %d replays; idle income is %.2f .. %.2f of the kill income" % (
            clock / 3600, fails, min(cps_ratio), max(cps_ratio)))
        print("seconds of kill income that the offered coin ship costs when a new top level is reached:")
        print("  " + "  ".join("%d:%.0f" % kv for kv in affordability.items()))
    if problems:
        raise SystemExit("balance check failed:\n  " + "\n  ".join(problems))


# ----------------------------------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true", help="compare with the committed files")
    parser.add_argument("--report", action="store_true", help="print the economy simulation")
    args = parser.parse_args()

    tables = {name: build() for name, build in TABLES}
    check_design(tables)
    simulate(tables, args.report)
    outputs = build_outputs()

    if args.check:
        stale = [p for p, text in outputs.items() if not p.exists() or p.read_text(encoding="utf-8") != text]
        for path in stale:
            print("differs: %s" % path.relative_to(ROOT))
        return 1 if stale else 0
    for path, text in outputs.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8", newline="\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
