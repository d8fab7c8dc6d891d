/*
 * Refreshes the weight column of the bridge's grid from the listed chains on request and returns
 * the whole grid by value; the tilt and height columns keep their initial numbers.
 */
#include "game/puzzles/drawbridge/chains.hpp"

#include "engine/core/fields.hpp"
#include "engine/core/log.hpp"
#include "game/puzzles/weights/chain.hpp"

namespace veldgrim {

void Chains::Start() {
    if (ChainList.size() > _ChainValues.size())
        vg::log::Warning(Object().Name() + ": only the first " +
                         std::to_string(_ChainValues.size()) + " chains move the bridge");
}

Chains::Grid Chains::GetChainData() {
    const size_t rows = _ChainValues.size();
    // Both bounds matter: the list may be shorter or longer than the three rows.
    for (size_t i = 0; i < ChainList.size() && i < rows; ++i)
        _ChainValues[i][kWeights] = ChainList[i] ? ChainList[i]->weightAmount : 0;
    return _ChainValues;
}

VG_COMPONENT(Chains, vg::Component) { t.Field("ChainList", &Chains::ChainList); }

}  // namespace veldgrim
