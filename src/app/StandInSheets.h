#pragma once

#include "engine/Engine.h"
#include "platform/SheetPresenter.h"

struct Platform;

// What a phone would put over the game: an advertisement, the store's question and the share sheet. One shows at a
// time; a new one dismisses the one before.
class StandInSheets : public Behaviour, public SheetPresenter {
public:
    static void Describe(Schema<StandInSheets>& schema);
    ~StandInSheets() override;

    void ShowAdCard(std::function<void()> closed) override;
    void ConfirmPurchase(const std::string& productId, std::function<void(bool)> answered) override;
    void ShowShareSheet(const SharedFile& file) override;
    bool Dismiss() override { return Answer(false); }

    void ClickConfirm() { Answer(true); }
    void ClickClose() { Answer(false); }

private:
    void Awake() override;
    void Show(Node& sheet, std::function<void(bool)> answered);
    // False when no sheet is showing.
    bool Answer(bool isConfirmed);

    Platform* m_Platform = nullptr;
    Node* m_Showing = nullptr;
    std::function<void(bool)> m_Answered;

    Node* m_AdCard = nullptr;
    Node* m_PurchaseSheet = nullptr;
    Label* m_ProductLabel = nullptr;
    Label* m_PriceLabel = nullptr;
    Node* m_ShareSheet = nullptr;
    Label* m_FileLabel = nullptr;
    Label* m_SubjectLabel = nullptr;
    Label* m_TextLabel = nullptr;
};
