#!/usr/bin/env python3
"""Writes the number series of the game's tables: run it again after tuning a curve here or renaming a prize.

The tables in resources/GameTable are edited by hand, except for what this script owns:

  LVT, GCA   every row (a prize takes its name, icon and grade from its own table)
  ITM        the floor boxes' grades; each box copies the texts of the first of its ten
  SST        MinLevel, Waves, MonstersPerWave, BoxLevel
  WPT, EQP   the bonus values, and the levels of a weapon's tiers
"""

import re
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "resources" / "GameTable"
LANGUAGES = ("ko", "en", "ja", "zh-Hans", "zh-Hant", "es")


class Table:
    """A table file, with each row as a dict from column name to cell."""

    def __init__(self, code):
        self.path = FOLDER / f"{code}.txt"
        header, *lines = self.path.read_bytes().decode().split("\r\n")[:-1]
        self.columns = header.split("|")
        self.rows = [dict(zip(self.columns, line.split("|"), strict=True)) for line in lines]

    def replace_rows(self, rows):
        self.rows = [dict(zip(self.columns, row, strict=True)) for row in rows]

    def save(self):
        lines = [self.columns] + [[str(row[column]) for column in self.columns] for row in self.rows]
        self.path.write_bytes("".join("|".join(line) + "\r\n" for line in lines).encode())


def neat(number):
    """The number as a whole one with at most three significant digits."""
    return round(float(f"{number:.3g}"))


# ---- Levels and floors ----

LEVELS = 500
LEVELS_PER_FLOOR = 4
HP_PER_ATTACK = 10


def level_span(level):
    """Gold for a hero's level, or points for an item's. It starts low, because angels earn few points."""
    return neat(15 + 5 * level + level**3 / 20 + level**4 / 500)


def hero_attack(level):
    return round(100 + 20 * (level - 1) + 0.35 * (level - 1) ** 2)


def expected_gear(level):
    """How many times stronger than a bare hero of their level the enemies expect the party to be."""
    return 1 + level / 50 + (level / 65) ** 2.3


def level_row(level, min_exp):
    attack = hero_attack(level)
    gear = expected_gear(level)
    monster_hp = attack * gear * min(3 + level / 5, 7)
    boss_attack = attack * gear**0.5 * min(0.7 + level / 25, 1.6)
    kills_per_party_level = 3 + 0.62 * level
    gold = 4 * level_span(level) / kills_per_party_level
    return [level, level_span(level), min_exp, attack, attack * HP_PER_ATTACK, neat(boss_attack),
            neat(monster_hp), neat(monster_hp * 8), neat(gold), neat(gold * 8)]


def write_levels():
    rows, min_exp = [], 0
    for level in range(1, LEVELS + 1):
        rows.append(level_row(level, min_exp))
        min_exp += level_span(level)
    table = Table("LVT")
    table.replace_rows(rows)
    table.save()


def write_floors():
    table = Table("SST")
    for floor, row in enumerate(table.rows):
        row["MinLevel"] = 1 + LEVELS_PER_FLOOR * floor
        row["Waves"] = min(3 + floor, 15)
        row["MonstersPerWave"] = 5 if floor < 1 else 10 if floor < 6 else 15
        row["BoxLevel"] = 1 + 2 * floor
    table.save()


# ---- Weapons and equipment ----

# By grade: bonuses that are added to a stat grow much faster than those that multiply it.
FLAT = (20, 60, 180, 450, 1000)
PERCENT = (3, 4, 6, 8, 12)
FLAT_TIERS = (1, 2, 4, 8)
PERCENT_TIERS = (1, 1.5, 2.5, 4)

# By buff type: attack, speed, cool-down, gold, critical, HP, MP, damage reduction.
BUFFS = ((FLAT, 1), (PERCENT, 1), (PERCENT, 2), (PERCENT, 1), (PERCENT, 8), (FLAT, HP_PER_ATTACK), (PERCENT, 2),
         (PERCENT, 1))


def base_bonus(row):
    """The row's bonus before any enchanting, and whether it is a flat one."""
    curve, scale = BUFFS[int(row["BuffType"])]
    return curve[int(row["Grade"]) - 1] * scale, curve is FLAT


def write_weapons():
    table = Table("WPT")
    for row in table.rows:
        base, is_flat = base_bonus(row)
        first_cap = 10 * int(row["Grade"])
        levels = (1, first_cap, first_cap + 20, 2 * first_cap + 100)
        for tier, factor in enumerate(FLAT_TIERS if is_flat else PERCENT_TIERS):
            row[f"Value{tier}"] = round(base * factor)
            row[f"Level{tier}"] = levels[tier]
    table.save()


def write_equipment():
    table = Table("EQP")
    for row in table.rows:
        base, _ = base_bonus(row)
        row["Value"] = base
        row["PerLevel"] = f"{base / 20:g}"
    table.save()


# ---- Boxes ----

FLOOR_BOXES = 100
FIRST_FLOOR_BOX = 10
RUNE_POINTS, JEWELS, WEAPON, PET_CARD, EQUIPMENT, FORGE_POINTS, ITEM, ANGEL = 0, 1, 2, 3, 4, 5, 6, 10
PET_PACK, WHETSTONE, TEMPERING_STONE, WEAPON_CRATE, ARMOUR_CRATE, RUNE_POUCH, INGOT_POUCH, VOUCHER = range(8)
PET_BOX, JEWEL_POUCH, ROYAL_CHEST, ANGEL_BOX, HALO_STONE = 110, 119, 135, 143, 144

# Chances of a weapon, a piece of equipment and a pet card.
MIXED = (0.12, 0.08, 0.06)
WEAPONS = (0.16, 0.03, 0.02)
ARMOUR = (0.04, 0.12, 0.02)
PETS = (0.04, 0.03, 0.16)
GENEROUS = (0.3, 0.25, 0.15)

# Item row: the floor box level that it is worth, and its mix.
REWARD_BOXES = {
    8: (30, GENEROUS), 120: (4, MIXED),  # the town's dummy, the daily gift
    111: (8, WEAPONS), 122: (12, ARMOUR), 126: (14, PETS), 124: (16, MIXED),  # ladders, easy league
    137: (40, WEAPONS), 138: (44, ARMOUR), 140: (46, PETS), 139: (48, MIXED),  # ladders, normal league
    112: (8, ARMOUR), 113: (10, WEAPONS), 141: (36, ARMOUR), 142: (42, WEAPONS),  # ranking dungeons
    128: (10, MIXED), 129: (26, MIXED), 130: (46, MIXED), 131: (68, MIXED), 132: (90, MIXED),  # raids
    127: (55, GENEROUS), 134: (50, GENEROUS), 136: (52, GENEROUS),  # by mail
}

# Kind: icon, names and descriptions.
CURRENCIES = {
    RUNE_POINTS: ("ui_runepoint", "룬 {}|{} Rune Pts|ルーン {}|符文点 {}|符文點 {}|{} p. rúnicos",
                  "무기 강화에 씁니다.|Enchants weapons.|武器の強化に使います。|"
                  "用于强化武器。|用於強化武器。|Sirven para encantar armas."),
    FORGE_POINTS: ("ui_weaponpoint", "단조 {}|{} Forge Pts|鍛冶 {}|锻造点 {}|鍛造點 {}|{} p. de forja",
                   "장비 강화에 씁니다.|Enchants equipment.|防具の強化に使います。|"
                   "用于强化装备。|用於強化裝備。|Sirven para encantar equipo."),
    JEWELS: ("ui_ruby", "보석 {}|{} Jewels|ジュエル {}|宝石 {}|寶石 {}|{} gemas",
             "상점과 암시장에서 씁니다.|Spent in the shop and the black market.|ショップや闇市で使います。|"
             "可在商店和黑市使用。|可在商店和黑市使用。|Se gastan en la tienda y el mercado negro."),
}


def currency(kind, amount, grade=1):
    """A prize: the cells of a GCA row from Kind on."""
    icon, names, descriptions = CURRENCIES[kind]
    return [kind, 0, amount, grade, icon, *names.replace("{}", str(amount)).split("|"), *descriptions.split("|")]


def prize(kind, row):
    """A prize that stands for a row of another table, which also has its description."""
    names = [row[f"Name.{language}"] for language in LANGUAGES]
    return [kind, row["Index"], 1, row["Grade"], row.get("Icon") or row["Face"], *names, *[""] * len(LANGUAGES)]


def by_grade(kind, code):
    """The table's rows as prizes, in one list for each grade that occurs, from the lowest."""
    rows = Table(code).rows
    grades = sorted({row["Grade"] for row in rows})
    return [[prize(kind, row) for row in rows if row["Grade"] == grade] for grade in grades]


def box_points(level):
    return neat(30 + 2 * level**2 + level**3 / 8)


class Boxes:
    """What each box holds: a list of (chance, prizes that share it), and the prizes of which one is left otherwise."""

    def __init__(self):
        self.items = Table("ITM").rows
        self.weapons = by_grade(WEAPON, "WPT")
        self.equipment = by_grade(EQUIPMENT, "EQP")
        self.pets = by_grade(PET_CARD, "PET")
        self.angels = by_grade(ANGEL, "ANG")

    def item_prizes(self, *rows):
        return [prize(ITEM, self.items[row]) for row in rows]

    def treasure(self, level, mix, choice=None):
        """A box of two neighbouring grades. With `choice`, it holds only so many of each, picked by its level."""
        chances = []
        for chance, grades in zip(mix, (self.weapons, self.equipment, self.pets)):
            position = (level - 1) / FLOOR_BOXES * (len(grades) - 1)
            low = int(position)
            better = 0.04 + 0.6 * (position - low) ** 2
            for share, prizes in ((1 - better, grades[low]), (better, grades[low + 1])):
                if choice:
                    prizes = [prizes[(level * choice + n) % len(prizes)] for n in range(choice)]
                chances.append((chance * share, prizes))
        chances += [(0.03, [currency(JEWELS, 5 + level // 4, 3)]),
                    (0.06, self.item_prizes(WHETSTONE, TEMPERING_STONE, VOUCHER)),
                    (0.01 + level / 5000, self.item_prizes(ANGEL_BOX))]
        if not choice:
            chances.append((0.01, self.item_prizes(HALO_STONE, JEWEL_POUCH)))
        return chances, [currency(RUNE_POINTS, box_points(level)), currency(FORGE_POINTS, box_points(level))]

    def all(self):
        def pouch(kind, amount):
            return [(0.05, [currency(kind, 10 * amount, 4)]), (0.25, [currency(kind, 2 * amount, 3)])], [
                currency(kind, amount, 2)]

        boxes = {row: self.treasure(*worth) for row, worth in REWARD_BOXES.items()}
        for level in range(1, FLOOR_BOXES + 1):
            boxes[FIRST_FLOOR_BOX + level - 1] = self.treasure(level, MIXED, choice=3)
        return boxes | {
            PET_PACK: (list(zip((0.25, 0.1, 0.04, 0.01), self.pets[1:])), self.pets[0]),
            # Cards are traded for this box, so it must give back less than it costs.
            PET_BOX: (list(zip((0.25, 0.08, 0.025, 0.008, 0.002), self.pets)),
                      [currency(RUNE_POINTS, 40), currency(FORGE_POINTS, 40)]),
            WEAPON_CRATE: (list(zip((0.3, 0.08, 0.015), self.weapons[2:])), self.weapons[1]),
            ARMOUR_CRATE: (list(zip((0.1, 0.015), self.equipment[2:])), self.equipment[1]),
            ROYAL_CHEST: ([(0.25, self.weapons[4] + self.equipment[3])], self.weapons[3] + self.equipment[2]),
            ANGEL_BOX: (list(zip((0.3, 0.15, 0.04, 0.005), self.angels[1:])), self.angels[0]),
            RUNE_POUCH: pouch(RUNE_POINTS, 5000),
            INGOT_POUCH: pouch(FORGE_POINTS, 5000),
            JEWEL_POUCH: pouch(JEWELS, 30),
        }


def write_prizes():
    """A box tries its prizes from the rarest on, with odds that its grade shortens; the table makes up for that."""
    boxes = Boxes()
    rows = []
    for box, (chances, remainder) in sorted(boxes.all().items()):
        odds = [(round(len(prizes) / chance), each) for chance, prizes in chances for each in prizes]
        # One in n, then one in n - 1, down to a certain win: an even draw that never leaves the box empty.
        odds += [(len(remainder) - n, each) for n, each in enumerate(remainder)]
        grade = int(boxes.items[box]["Grade"])
        for one_in, each in sorted(odds, key=lambda entry: -entry[0]):
            rows.append([len(rows), box, one_in * (10 + grade) // 10 + 1, *each])
    table = Table("GCA")
    table.replace_rows(rows)
    table.save()


def write_floor_boxes():
    table = Table("ITM")
    for n in range(FLOOR_BOXES):
        row = dict(table.rows[FIRST_FLOOR_BOX + n // 10 * 10], Index=FIRST_FLOOR_BOX + n, Grade=1 + n // 20)
        for language in LANGUAGES:
            row[f"Name.{language}"] = re.sub(r"\d+$", str(n + 1), row[f"Name.{language}"])
        table.rows[FIRST_FLOOR_BOX + n] = row
    table.save()


def main():
    write_levels()
    write_floors()
    write_weapons()
    write_equipment()
    write_floor_boxes()
    write_prizes()


if __name__ == "__main__":
    main()
