#pragma once

// The pages the main window pushes onto its content area. The numbers travel in the sidebar's
// signal and are shared with other programs' screens, so they never change.
namespace Content
{
enum Id : int {
    None = -1, // the sale screen
    SlipActions = 1,
    ItemActions = 10,
    RepositorySettings = 800,
    BackOfficeSettings = 801,
    DeviceSettings = 802,
    CashierReport = 803,
    Preferences = 999,
};
} // namespace Content
