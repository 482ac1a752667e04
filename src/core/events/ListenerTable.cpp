/*
 * Keeps one shared listener list per event type, found by the type's id. Append and RemoveFirst
 * change a list through Writable, which creates a missing list and copies one that is held
 * elsewhere, while RemoveList and Clear only drop the table's reference. The order vector names
 * each existing list once, so whatever creates or drops a list must update both vectors.
 */
#include "core/events/ListenerTable.h"

#include <algorithm>

namespace EventAggregation::detail {

namespace {
std::vector<const std::type_info*>& EventTypes() {
    static std::vector<const std::type_info*> types;
    return types;
}
}  // namespace

std::size_t RegisterEventType(const std::type_info& type) {
    auto& types = EventTypes();
    types.push_back(&type);
    // The id is the index just filled, 0 for the first type. Entries are never removed, so an id
    // stays valid after the tables are cleared.
    return types.size() - 1;
}

const std::type_info& EventTypeOf(std::size_t id) { return *EventTypes().at(id); }

ListenerList& ListenerTable::Writable(std::size_t typeId) {
    if (typeId >= lists.size()) {
        // Both tables share the ids, so id 5 may arrive first here; slots 0 to 4 then stay null,
        // which is why lookups test the slot too.
        lists.resize(typeId + 1);
    }
    std::shared_ptr<ListenerList>& slot = lists[typeId];
    if (!slot) {
        slot = std::make_shared<ListenerList>();
        order.push_back(typeId);
    } else if (slot.use_count() > 1) {
        // A publish is walking this list: leave it to that walk and change a copy.
        slot = std::make_shared<ListenerList>(*slot);
    }
    return *slot;
}

void ListenerTable::Append(std::size_t typeId, Listener listener) { Writable(typeId).push_back(std::move(listener)); }

void ListenerTable::RemoveFirst(std::size_t typeId, const Listener& listener) {
    if (typeId >= lists.size() || !lists[typeId]) {
        return;
    }
    const ListenerList& current = *lists[typeId];
    const auto hit =
        std::find_if(current.begin(), current.end(), [&](const Listener& l) { return l.Matches(listener); });
    if (hit == current.end()) {
        return;
    }
    // An index survives the switch to a copy that Writable may make; an iterator into the old list
    // would not.
    const auto index = hit - current.begin();
    ListenerList& list = Writable(typeId);
    list.erase(list.begin() + index);
}

bool ListenerTable::Contains(std::size_t typeId, const Listener& listener) const {
    if (typeId >= lists.size() || !lists[typeId]) {
        return false;
    }
    const ListenerList& current = *lists[typeId];
    return std::any_of(current.begin(), current.end(), [&](const Listener& l) { return l.Matches(listener); });
}

void ListenerTable::RemoveList(std::size_t typeId) {
    if (typeId >= lists.size() || !lists[typeId]) {
        return;
    }
    lists[typeId].reset();
    order.erase(std::find(order.begin(), order.end(), typeId));
}

void ListenerTable::Clear() {
    // Walks under way keep their own references; only the table lets go.
    lists.clear();
    order.clear();
}

ListenerTable& TypedListeners() {
    static ListenerTable table;
    return table;
}

ListenerTable& SimpleListeners() {
    static ListenerTable table;
    return table;
}

}  // namespace EventAggregation::detail
