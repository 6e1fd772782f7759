#include "battle/effects/DamageTextManager.h"

namespace {

constexpr int LargestNumber = 999'999;
constexpr float PlaceWidth = 25;
constexpr float LifeTime = 3;

constexpr float JumpHeight = 150;
constexpr float JumpTime = 0.8f;
constexpr float PopScale = 1.3f;
constexpr float PopTime = 0.15f;
constexpr float CriticalScale = 1.25f;
// It is gone before it slows down, so that the many hits of a skill do not pile up.
constexpr float FadeStart = 0.4f;
constexpr float FadeTime = 0.2f;

// A column holds this many numbers. A number gives way by the newer one's upper half and its own lower half, and a
// critical one is larger, with its mark on top.
constexpr int ColumnSize = 3;
constexpr float NumberTop = 30;
constexpr float CriticalNumberTop = 72;
constexpr float NumberFoot = 22;
constexpr float CriticalNumberFoot = 32;
constexpr float GiveWayTime = 0.08f;

}  // namespace

void DamageTextManager::AddDamageText(int _Damage, bool _isCritical) {
    for (DamageText* text : Members()) {
        if (text->m_Enable) text->MakeRoom(_isCritical);
    }
    GetEmptyDamageText().initialize(_Damage, _isCritical);
}

void DamageText::Describe(Schema<DamageText>& schema) {
    schema.FIELD(m_Body).FIELD(m_NumPlaces).FIELD(m_CriImgObj);
}

void DamageText::initialize(int _Number, bool _isCri) {
    const std::string digits = ToText(std::clamp(_Number, 0, LargestNumber));
    for (size_t place = 0; place < m_NumPlaces.size(); ++place) {
        m_NumPlaces[place]->SetActive(place < digits.size());
        if (place < digits.size()) m_NumPlaces[place]->SetSprite(std::string("digit_") + digits[place]);
    }
    // The last digit always lands on the last place, and the mark stands over the number's middle.
    GetNode().SetX(static_cast<float>(m_NumPlaces.size() - digits.size()) * PlaceWidth);
    m_CriImgObj->SetX(static_cast<float>(digits.size() - 1) * PlaceWidth / 2);
    m_CriImgObj->SetActive(_isCri);
    m_UpCnt = 0;
    m_fRaise = 0;
    GetNode().SetY(0);
    GetNode().SetAlpha(1);
    Jump(_isCri);
    Invoke(LifeTime, [this] { disapear(); });
}

void DamageText::Jump(bool isCritical) {
    const float scale = isCritical ? CriticalScale : 1;
    // A number taken again from the pool before its last jump ended would go on with that jump's fade.
    CancelTweens(*m_Body);
    m_Body->SetLift(isCritical ? 1 : 0);
    m_Body->SetY(0);
    m_Body->SetAlpha(1);
    m_Body->SetScale(scale * PopScale);
    TweenY(*m_Body, JumpHeight, JumpTime).With(Ease::OutQuad);
    TweenScale(*m_Body, scale, PopTime).With(Ease::OutQuad);
    TweenAlpha(*m_Body, 1, 0, FadeTime).After(FadeStart);
}

void DamageText::MakeRoom(bool forCritical) {
    m_fRaise +=
        (forCritical ? CriticalNumberTop : NumberTop) + (m_CriImgObj->IsActive() ? CriticalNumberFoot : NumberFoot);
    TweenY(GetNode(), m_fRaise, GiveWayTime).With(Ease::OutQuad);
    if (++m_UpCnt != ColumnSize) return;
    TweenAlpha(GetNode(), GetNode().Alpha(), 0, GiveWayTime);
    Invoke(GiveWayTime, [this] { disapear(); });
}
