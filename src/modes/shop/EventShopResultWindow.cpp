/*
 * Shows one shop package and plays the prize effect half a second after opening. OpenWindow fills
 * the panel and schedules the effect, and the draw button is passed on to the gotcha window.
 */
#include "modes/shop/EventShopResultWindow.h"

#include "core/Game.h"
#include "growth/pets/PetListSlot.h"
#include "modes/shop/EventShopWindow.h"
#include "modes/shop/GotchaResultWindow.h"
#include "modes/shop/GotchaWindow.h"

namespace {

constexpr float EffectDelay = 0.5f;

}  // namespace

void EventShopResultWindow::Describe(Schema<EventShopResultWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SummonEffect).FIELD(m_ShopSprite).FIELD(m_pPetSlot).FIELD(m_PointLabel);
    schema.FIELD(m_RubyLabel).HANDLER(CloseWindow).HANDLER(ClickGotcha);
}

void EventShopResultWindow::OpenWindow(const ShopTable* package) {
    if (m_isVisible) return;
    // The effect may still be active from the previous opening, and it must not be seen before the
    // delay has passed.
    m_SummonEffect->SetActive(false);
    m_ShopSprite->SetSprite(package->ShopImageName.Get());
    ShowPackageFacts(*package, *m_pPetSlot, *m_PointLabel, *m_RubyLabel);
    // A popup closed before its burst comes neither shows it nor sounds it, nor brings it early when it opens again.
    CancelTweens(GetNode());
    Invoke(EffectDelay, [this] {
        if (m_isVisible) showeffect();
    });
    ShowWindow(*this);
}

void EventShopResultWindow::showeffect() {
    PlayPrizeEffect(*m_SummonEffect);
}

void EventShopResultWindow::CloseWindow() {
    HideWindow(*this);
}

void EventShopResultWindow::ClickGotcha() {
    Main::m_GotchaWindow->ClickGotcha();
}
