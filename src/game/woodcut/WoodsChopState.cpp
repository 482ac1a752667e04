/*
 * Supplies one shared state object, built on first use; the class adds no data, so its owners can
 * share it.
 */
#include "game/woodcut/WoodsChopState.h"

#include <memory>

WoodsChopState& WoodsChopState::Instance() {
    static const std::unique_ptr<WoodsChopState> instance = std::make_unique<WoodsChopState>();
    return *instance;
}

void WoodsChopState::EnterState(TreeManager&) {}
void WoodsChopState::ExitState(TreeManager&) {}
void WoodsChopState::UpdateState(TreeManager&) {}
