#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"

// A scrolling list with its pool of rows: the layouts' <List>. Rows are built on demand and never destroyed. A long
// list only has rows for the items around the view, and fills them anew as it scrolls.
class RowList : public Behaviour {
public:
    enum class Scroll { ToTop, ToBottom, Keep };

    static void Describe(Schema<RowList>& schema);

    // One row for each item, filled by `Row::SetData(item)`. The list keeps the items.
    template <class Row, class Item>
    void Show(std::vector<Item> items, Scroll scroll = Scroll::ToTop) {
        const int count = static_cast<int>(items.size());
        Fill(
            count, [items = std::move(items)](Node& row, int i) { row.Get<Row>()->SetData(items[i]); }, scroll);
    }

    // `fill` is kept and called again later, so it must own what it refers to.
    void Fill(int count, std::function<void(Node& row, int index)> fill, Scroll scroll = Scroll::ToTop);
    // No rows, and no word on the list being empty either: for while its content is being fetched.
    void ClearList();
    // Fills the rows again from the same items.
    void Refresh();

    int Count() const { return m_Count; }

    // The rows that stand for an item now, in the list's order.
    template <class Row>
    std::vector<Row*> Rows() const {
        std::vector<Row*> rows;
        for (int i = m_First; i < End(); ++i) rows.push_back(m_Pool[i % PoolLimit].node->Get<Row>());
        return rows;
    }

private:
    // Several screens' worth, even of the smallest tiles.
    static constexpr int PoolLimit = 120;
    static constexpr int Unfilled = -1;

    struct PooledRow {
        Node* node;
        int item = Unfilled;
    };

    void Update() override;
    int End() const { return std::min(m_Count, m_First + PoolLimit); }
    int FirstItemAroundView() const;
    void PlaceRows();

    std::function<void(Node&, int)> m_Fill;
    int m_Count = 0;
    int m_First = 0;
    std::vector<PooledRow> m_Pool;  // Item i has row i % PoolLimit.

    ScrollView* m_UIScrollView = nullptr;
    Grid* m_Grid = nullptr;
    Prefab* m_RowTemplate = nullptr;
    Node* m_EmptyNote = nullptr;
};
