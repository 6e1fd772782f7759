/*
 * Shows and hides main panels together with their place on the blur stack, through a PanelShow
 * where the panel carries one and by plain activation where it does not, and also places models
 * and restarts effects.
 */
#include "ui/Window.h"

#include "core/Main.h"
#include "ui/BlurPanelManager.h"
#include "ui/DisplayHelpers.h"
#include "ui/IDManager.h"
#include "ui/PanelShowManager.h"

void ShowPanel(Node& mainPanel) {
    auto* animation = mainPanel.Get<PanelShow>();
    animation ? animation->Show() : mainPanel.SetActive(true);
    Main::m_BlurPanelManager->AddBlurPanel(mainPanel);
}

void HidePanel(Node& mainPanel) {
    auto* animation = mainPanel.Get<PanelShow>();
    animation ? animation->Hide() : mainPanel.SetActive(false);
    Main::m_BlurPanelManager->RemoveBlurPanel(mainPanel);
}

Model& PlaceModel(Node& root, std::string_view name) {
    IDManager::ClearSubObj(root);
    Node& node = root.AddChild(std::string(name));
    Model& model = node.Add<Model>();
    model.Load(name);
    node.Wake();
    // Comes last, when the new model is already loaded under the root.
    if (auto* controller = root.Get<CharSortOrderController>()) controller->UpdateSortOrder();
    return model;
}

void Replay(Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}
