#pragma once

#include "store/purchase_windows.hpp"

namespace pockmire {

/// Leads a purchase request through its windows: the refusal, or the confirmation and then the receipt.
class PurchaseWindow {
public:
    /// `Later` leaves the charge, its sound and the receipt to the host: a vote is paid once it has counted.
    enum class Payment { AtOnce, Later };
    enum class Result { Open, Bought, Closed };

    PurchaseWindow(const PurchaseRequest& request, const Progress& progress,
                   Payment payment = Payment::AtOnce);
    /// Only the receipt, for something that is paid for already. `input` is that of the window before it,
    /// so that a press held there selects nothing here.
    explicit PurchaseWindow(const PressReleaseInput& input) : input_(input) {}

    /// After Bought the host delivers what request() names.
    Result step(Context& context);
    void draw(const Painter& painter, const Progress& progress) const;

    [[nodiscard]] const PurchaseRequest& request() const { return request_; }

private:
    enum class Stage { NoFunds, Confirmation, Purchased };

    Result step_confirmation(Context& context, PointerPass& pointer);

    PurchaseRequest request_;
    Payment payment_ = Payment::AtOnce;
    Stage stage_ = Stage::Purchased;
    PressReleaseInput input_;
};

}  // namespace pockmire
