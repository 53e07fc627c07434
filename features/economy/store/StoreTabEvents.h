#pragma once

// The records and bus events of the tabbed store: one StoreTabData per tab button and one StoreTabContentData per
// content panel, which the tabbed store screen makes for its active tabs; the selection of a tab; a panel's set-up;
// and the request to reload the panels' listings. Tab buttons, panels and the screen talk to each other only through
// these events, each of which says whether it concerns a popup store or the main store, so that a popup and the main
// store that are both alive never answer each other.

#include <string>

namespace ruvo::ui {

// One tab button: the storefront's name (its id), its label and icon address, whether it starts selected, whether
// the tab strip is drawn condensed and whether it belongs to a popup store.
struct StoreTabData {
    std::string Id;
    std::string Name;
    std::string ImageUrl;
    bool Selected = false;
    bool UseCondensed = false;
    bool IsPopup = false;
};

// One content panel: the storefront it lists and whether it belongs to a popup store.
struct StoreTabContentData {
    std::string Id;
    bool IsPopup = false;
};

// The tab TabId of a popup or main store became the selected one.
struct StoreTabChangeEvent {
    bool IsPopup = false;
    std::string TabId;
};

// A content panel has been given its tab. It carries the panel's kind and tab, so that a store waiting for its own
// panels does not count another store's.
struct StoreTabContentSetupEvent {
    bool IsPopup = false;
    std::string TabId;
};

// Reload the panel TabToRefreshId ("All": every panel) of a popup or main store. SelectedTabId is the selected tab,
// which reloads at once; the others may wait SecondsToWaitBeforeRefreshing.
struct StoreListingsRefreshEvent {
    static constexpr const char* AllTabs = "All";

    std::string TabToRefreshId;
    std::string SelectedTabId;
    bool IsPopup = false;
    double SecondsToWaitBeforeRefreshing = 0;
};

} // namespace ruvo::ui
