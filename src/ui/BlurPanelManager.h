#pragma once

#include <vector>

#include "engine/Engine.h"

// The stack of open windows. The one with the highest sorting order is sharp, and the one under it is blurred.
class BlurPanelManager : public Behaviour {
public:
    static void Describe(Schema<BlurPanelManager>& schema);

    void AddBlurPanel(Node& _pTransform);
    void RemoveBlurPanel(const Node& _pTransform);

private:
    struct PanelBlurData {
        Node* m_TrPanel;
        int m_PanelDepth;  // As it was when the panel was pushed.
    };

    static bool ListPanelSort(const PanelBlurData& p1, const PanelBlurData& p2) {
        return p1.m_PanelDepth > p2.m_PanelDepth;
    }
    void UpdateBlurChildPanel();

    std::vector<PanelBlurData> m_PanelBlurData;
    BlurEffect* m_BlurOptimized = nullptr;
};
