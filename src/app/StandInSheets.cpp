/*
 * Shows a sheet over the game and passes on the player's answer. The public methods fill in a
 * sheet's labels and hand it to Show with a callback; the buttons and Dismiss all end in Answer,
 * which hides the sheet and runs that callback. Awake makes this object the platform's presenter.
 */
#include "app/StandInSheets.h"

#include <utility>

#include "core/Main.h"
#include "core/tables/GameTableManager.h"
#include "platform/Platform.h"

void StandInSheets::Describe(Schema<StandInSheets>& schema) {
    schema.FIELD(m_AdCard).FIELD(m_PurchaseSheet).FIELD(m_ProductLabel).FIELD(m_PriceLabel);
    schema.FIELD(m_ShareSheet).FIELD(m_FileLabel).FIELD(m_SubjectLabel).FIELD(m_TextLabel);
    schema.HANDLER(ClickConfirm).HANDLER(ClickClose);
}

void StandInSheets::Awake() {
    m_Platform = Main::m_Platform;
    m_Platform->presenter = this;
}

// The pointer is null if Awake never ran. Otherwise the platform must still exist here, so it has
// to outlive the scene.
StandInSheets::~StandInSheets() {
    if (m_Platform) m_Platform->presenter = nullptr;
}

void StandInSheets::ShowAdCard(std::function<void()> closed) {
    Show(*m_AdCard, [closed](bool) { closed(); });
}

void StandInSheets::ConfirmPurchase(const std::string& productId, std::function<void(bool)> answered) {
    // The shop's table stands in for the store's own listing.
    const ShopTable* offer =
        Main::m_GameTableManager->m_SHT.FindIf([&](const ShopTable& row) { return row.googlecode == productId; });
    // A product that the table lacks is shown by its bare identifier, with no price.
    m_ProductLabel->SetText(offer ? Format("{0}\n{1}", offer->itemname.Get(), offer->SubTitle.Get()) : productId);
    m_PriceLabel->SetText(offer ? offer->DisplayPriceText.Get() : "");
    Show(*m_PurchaseSheet, std::move(answered));
}

void StandInSheets::ShowShareSheet(const SharedFile& file) {
    m_FileLabel->SetText(file.path.string());
    m_SubjectLabel->SetText(file.subject);
    m_TextLabel->SetText(file.text);
    Show(*m_ShareSheet, [](bool) {});
}

void StandInSheets::Show(Node& sheet, std::function<void(bool)> answered) {
    // Answers an earlier sheet with false while its callback is still stored; overwritten first,
    // it would never run.
    Dismiss();
    m_Showing = &sheet;
    m_Answered = std::move(answered);
    sheet.SetActive(true);
}

bool StandInSheets::Answer(bool isConfirmed) {
    if (!m_Showing) return false;
    // Both members are emptied before the callback runs, so a callback may open another sheet
    // without this call wiping it.
    std::exchange(m_Showing, nullptr)->SetActive(false);
    std::exchange(m_Answered, nullptr)(isConfirmed);
    return true;
}
