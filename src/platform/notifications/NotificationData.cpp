/*
 * Builds the two kinds of entry, told apart by `afterLast`, and orders them for the manager's
 * sort.
 */
#include "platform/notifications/NotificationData.h"

namespace vetora {

NotificationData::NotificationData(std::string id, std::string title, std::string text, DateTime dateTime,
                                   std::string clickValue)
    : id(std::move(id)), title(std::move(title)), text(std::move(text)), clickValue(std::move(clickValue)),
      dateTime(dateTime) {}

NotificationData::NotificationData(std::string id, std::string title, std::string text, TimeSpan timeSpan,
                                   std::string clickValue)
    : id(std::move(id)), title(std::move(title)), text(std::move(text)), clickValue(std::move(clickValue)),
      timeSpan(timeSpan), afterLast(true) {}

int NotificationData::Compare(const NotificationData& a, const NotificationData& b) {
    if (a.afterLast != b.afterLast)
        return a.afterLast ? 1 : -1;
    // After-last entries count as equal, since they have no time yet; a stable sort then keeps
    // them in the order they were handed in.
    if (a.afterLast)
        return 0;
    return a.dateTime < b.dateTime ? -1 : a.dateTime > b.dateTime ? 1 : 0;
}

} // namespace vetora
