/*
 * Keeps one pointer per thread to the newest set, through which the rules find the events to
 * raise.
 */
#include "game/events/electoral/ElectoralTileNotifications.h"

namespace vb {

thread_local ElectoralTileNotifications* ElectoralTileNotifications::self_ = nullptr;

ElectoralTileNotifications::ElectoralTileNotifications() {
    self_ = this;
}

ElectoralTileNotifications::~ElectoralTileNotifications() {
    // A newer set may have taken the pointer over, and must then keep it.
    if (self_ == this) self_ = nullptr;
}

ElectoralTileNotifications* ElectoralTileNotifications::self() {
    return self_;
}

}  // namespace vb
