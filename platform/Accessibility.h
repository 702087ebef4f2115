#pragma once

#include <QString>

#include <functional>

class QObject;

namespace kelvane {

// Tells assistive technology that something the user must hear has appeared
// (a screen reader speaks it at once).
void Announce(QObject* source);

// Makes assistive technology see every CompletingComboBox by its accessible
// name; called by the box itself, once is enough.
void InstallComboBoxAccessibility();

// Tests install a hook to record announcements; an empty function removes it.
using AnnounceHook = std::function<void(QObject* source)>;
void SetAnnounceHook(AnnounceHook hook);

} // namespace kelvane
