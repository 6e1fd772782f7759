/*
 * Shows a list of any length through at most 120 pooled rows. Fill stores the count and the
 * callback, Refresh marks the pooled rows unfilled, and PlaceRows grows the pool, positions rows
 * and calls the callback. Update repeats PlaceRows when scrolling changes the first item.
 */
#include "ui/RowList.h"

void RowList::Describe(Schema<RowList>& schema) {
    schema.FIELD(m_UIScrollView).FIELD(m_Grid).FIELD(m_RowTemplate).OPTIONAL_FIELD(m_EmptyNote);
}

void RowList::Fill(int count, std::function<void(Node&, int)> fill, Scroll scroll) {
    m_Count = count;
    m_Fill = std::move(fill);
    m_Grid->SetCellCount(count);
    if (scroll != Scroll::Keep) m_UIScrollView->ScrollTo(scroll == Scroll::ToTop ? 0 : 1);
    if (m_EmptyNote) m_EmptyNote->SetActive(count == 0);

    for (int i = count; i < std::ssize(m_Pool); ++i) m_Pool[i].node->SetActive(false);
    Refresh();
}

void RowList::ClearList() {
    Fill(0, nullptr);
    if (m_EmptyNote) m_EmptyNote->SetActive(false);
}

void RowList::Refresh() {
    for (PooledRow& row : m_Pool) row.item = Unfilled;
    PlaceRows();
}

void RowList::Update() {
    if (m_First != FirstItemAroundView()) PlaceRows();
}

int RowList::FirstItemAroundView() const {
    const float middle = m_UIScrollView->Offset() + m_UIScrollView->Size().y / 2;
    const int middleItem = ToInt(middle / m_Grid->CellSize().y) * m_Grid->Columns();
    // Centres the 120 items on the middle of the view. With 4 columns, cells 100 high and the
    // middle at 5000, the middle item is 50 * 4 = 200 and the first is 140. Of 300 items the first
    // is at most 180, so the window still reaches the last one.
    return std::clamp(middleItem - PoolLimit / 2, 0, std::max(0, m_Count - PoolLimit));
}

void RowList::PlaceRows() {
    while (std::ssize(m_Pool) < std::min(m_Count, PoolLimit)) {
        m_Pool.push_back({&m_RowTemplate->Instantiate(m_Grid->GetNode())});
    }
    m_First = FirstItemAroundView();
    for (int item = m_First; item < End(); ++item) {
        PooledRow& row = m_Pool[item % PoolLimit];
        if (std::exchange(row.item, item) == item) continue;
        row.node->SetPosition(m_Grid->CellPosition(item));
        row.node->SetActive(true);
        m_Fill(*row.node, item);
    }
}
