/*
 * Lists what a box can give, without drawing or crediting anything. It applies the same CanGive
 * test as the draw, so both follow one rule.
 */
#include "growth/items/RefinePreviewWindow.h"

#include "core/Game.h"
#include "growth/items/BoxDraw.h"
#include "growth/items/RefineResultWindow.h"

void RefinePreviewWindow::Describe(Schema<RefinePreviewWindow>& schema) {
    schema.FIELD(m_MainPanel).FIELD(m_SlotList).HANDLER(CloseWindow);
}

void RefinePreviewWindow::OpenWindow(const ItemTable* box) {
    if (m_isVisible || !box) return;
    std::vector<GotchaResultTable> lines;
    for (const GotchaTable& prize : Main::m_GameTableManager->m_GCA) {
        // Each line points at the table's own row, which must outlive the list.
        if (CanGive(*box, prize)) lines.push_back({.m_GotchaTable = &prize});
    }
    m_SlotList->Show<RefineResultSlot>(std::move(lines));
    ShowWindow(*this);
}

void RefinePreviewWindow::CloseWindow() {
    HideWindow(*this);
}
