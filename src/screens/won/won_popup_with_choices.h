#pragma once

#include <vector>

#include "core/tasks/task.h"
#include "screens/won/won_popup_base.h"

namespace quintaro {

/// A won popup that can stand in for the usual one: the stars light one by one, the sale comes before the buttons,
/// and Next opens the next level's start popup without leaving the scene.
class PopupManager_Victory final : public WonPopupWithSale {
public:
    void Bind(Binder& bind) override;
    void OnDestroy() override;

    /// Merges tasks into `ListAllTask`, which stays ordered from the most to the least complete, newer ones first.
    void AddTaskInOrder(const std::vector<LF_Task>& tasks);
    /// Fills the golden pig star by star, for as long as a whole star's coins fit. Answers how many did.
    static int CalculateTransferCoinNumAndGoldenNum(int stars);

    std::vector<LF_Task> ListAllTask;

private:
    void OnRecorded() override;
    /// Makes room for the sale's cards, or closes the gap.
    void RefreshUIState();
    Routine lightingAStar(int count);

    void ui_btnNext();
    void ui_btnQuit();
    void ui_btnClose();
    void ui_btnReplay();
    /// Whether a tap on a button counts; plays its click if so.
    bool AcceptClick() const;

    Ref<Object> stars_, backgroundRectTrans;
    float _starScale = 1;
};

}  // namespace quintaro
