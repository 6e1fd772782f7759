/*
 * Cuts a monster's HP into layers and draws the top one, with the colour of the next behind it and
 * the number of layers beside it. Init fills in the enemy's plate and this bar for a new monster;
 * from then on Update reads the enemy's stat again each frame, so the bar follows a hit without
 * being told. Reset empties and hides it between monsters.
 */
#include "battle/hud/MonsterHPBar.h"

#include "battle/EnemyStat.h"
#include "battle/StageManager.h"
#include "battle/StageRows.h"
#include "battle/hud/EnemyCharHPBar.h"
#include "battle/hud/StageBar.h"
#include "battle/hud/StageWindow.h"
#include "core/Game.h"

namespace {

constexpr double LayerHP = 10'000;
constexpr float LayerTrailEasePerFrame = 0.25f;

struct LayerColors {
    Color fill;
    Color trail;
};

constexpr std::array<LayerColors, 4> ColorCycle{{
    {Color::FromBytes(237, 28, 36), Color::FromBytes(246, 150, 121)},
    {Color::FromBytes(242, 101, 34), Color::FromBytes(253, 173, 129)},
    {Color::FromBytes(247, 148, 29), Color::FromBytes(253, 198, 137)},
    {Color::FromBytes(255, 242, 0), Color::FromBytes(255, 247, 153)},
}};

std::optional<std::string> BossTitle(StageType type) {
    switch (type) {
        case StageType::Normal_Boss:
            return Format("{0} {1}", CurrentFloor().m_Name.Get(), ErrorList::GetErrorText(Text::FloorBossTitle));
        case StageType::SpecialBoss: return ErrorList::GetErrorText(Text::SpecialBossTitle);
        case StageType::RankingBoss: return ErrorList::GetErrorText(Text::TimeAttackTitle);
        case StageType::RankingBoss2: return ErrorList::GetErrorText(Text::InfinityTitle);
        // Without a title, Init leaves the stage name as it stands.
        default: return std::nullopt;
    }
}

}  // namespace

void MonsterHPBar::Describe(Schema<MonsterHPBar>& schema) {
    schema.FIELD(m_FrontHPBar).FIELD(m_FrontHPBarLerp).FIELD(m_BackHPBarSprite).FIELD(m_LeftHPLabel);
    schema.FIELD(m_LeftHPBarCntLabel).FIELD(m_ElementSprite);
    // A bar is its own sprite.
    schema.Field(
        "m_FrontHPBarSprite", [](auto& self) -> auto& { return self.m_FrontHPBar; });
    schema.Field(
        "m_FrontHPLerpBarSprite", [](auto& self) -> auto& { return self.m_FrontHPBarLerp; });
}

void MonsterHPBar::Reset() {
    m_LeftHPLabel->SetText("");
    m_LeftHPBarCntLabel->SetText("");
    m_FrontHPBar->SetValue(1);
    ShowColors(0);
    SetActive(false);
}

void MonsterHPBar::Init(const PetTable& pPET) {
    if (const auto title = BossTitle(Main::m_StageManager->m_StageType)) {
        Main::m_StageWindow->m_StageBar->m_StageNameLabel->SetText(*title);
    }
    EnemyCharHPBar& plate = *Main::m_EnemyHPBar;
    plate.m_EnemyCharNickNameLabel->SetText(pPET.m_Name.Get());
    plate.m_LevelLabel->SetText(ToText(Main::m_EnemyStat->m_iLevel));
    plate.UpdateHPBar();
    plate.SetActive(true);

    // Needed before UpdateHPBar below, which counts the lost layers from it to choose the colours.
    m_iMaxBarCnt = ToInt64(Main::m_EnemyStat->m_MaxHP / LayerHP);
    m_ElementSprite->SetSprite(CommonFuctions::GetElementSpriteFileName(pPET.m_iElementType));
    UpdateHPBar();
    SetActive(true);
}

void MonsterHPBar::UpdateHPBar() {
    const double hp = Main::m_EnemyStat->m_CurHP;
    const double maxHP = Main::m_EnemyStat->m_MaxHP;
    // With 32,000 HP left of 52,000 this is 3, and the top layer is filled to 2,000 / 10,000 =
    // 0.2. Of 5 layers 2 are lost, which gives the third pair of colours, with the fourth behind.
    const int64_t layers = ToInt64(hp / LayerHP);
    m_LeftHPBarCntLabel->SetText(layers >= 1 ? ToText(layers) : "");
    m_LeftHPBarCntLabel->SetActive(layers >= 1);
    // Below one layer nothing lies underneath, so the back and the count both go.
    m_BackHPBarSprite->SetActive(layers >= 1);
    m_LeftHPLabel->SetText(ToText(ToInt64(hp)));

    // A monster with less than a layer in all is measured by its own maximum: 1,000 of 4,000 gives
    // 0.25, and not 0.1.
    const auto share = static_cast<float>(std::fmod(hp, LayerHP) / std::min(maxHP, LayerHP));
    // The trail rises at once only to what the top layer holds. A fresh monster shows a full layer, however little of
    // that layer its HP make up, and the trail fills up behind it.
    const float trail = std::max(m_FrontHPBarLerp->Value(), share);
    // At 20,000 of 20,000 the remainder is 0, which would show an unhurt monster with an empty
    // bar.
    const float fill = hp == maxHP ? 1 : share;
    m_FrontHPBar->SetValue(fill);
    m_FrontHPBarLerp->SetValue(Lerp(trail, fill, LayerTrailEasePerFrame));
    ShowColors(std::abs(m_iMaxBarCnt - layers));
}

void MonsterHPBar::ShowColors(int64_t layersLost) {
    const size_t turn = layersLost % ColorCycle.size();
    m_FrontHPBar->SetColor(ColorCycle[turn].fill);
    m_FrontHPBarLerp->SetColor(ColorCycle[turn].trail);
    // The back shows the colour that the front takes once this layer is gone; after the fourth
    // pair comes the first again.
    m_BackHPBarSprite->SetColor(ColorCycle[(turn + 1) % ColorCycle.size()].fill);
}
