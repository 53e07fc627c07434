#pragma once

// What the main lobby's prize-pass entry point asks of the prize-pass service: whether the feature is active and
// enterable, locked, has rewards to claim (now or of earlier events), whether it is downloading the pass, and the
// opening of its purchase popup and of the pass on one of its two contents. The prize-pass manager implements it
// and registers under this type; until it exists the entry point stays off. Main thread.

namespace ruvo::ui {

// The prize pass's status changed (the lobby announces IsPrizePassActive).
struct PrizePassStatusChanged { };

class IPrizePassManager {
public:
    enum class Content { Goals = 0, Prizes = 1 };

    virtual ~IPrizePassManager() = default;
    virtual bool AreManagersReadyForIsFeatureActive() const = 0;
    virtual bool IsFeatureActive() const = 0;
    virtual bool IsFeatureEnterable() const = 0;
    virtual bool IsFeatureLocked() const = 0;
    virtual bool IsPrizePassActive() const = 0;
    virtual bool CanClaimPreviousEvents() const = 0;
    virtual bool HasPendingRewards() const = 0;
    virtual bool IsDownloadingPrizePass() const = 0;
    virtual void ShowPurchasePopup() = 0;
    virtual void OpenPrizePassEntryPoint(Content content) = 0;
};

} // namespace ruvo::ui
