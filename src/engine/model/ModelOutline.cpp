/*
 * Flattens a model into text, one semicolon-ended group per part, so that outlines can be compared
 * as plain strings.
 */
#include "engine/model/ModelOutline.h"

#include <cstdio>

std::string OutlineOf(const Model& model) {
    std::string out;
    char buffer[48];
    for (const ModelPart& p : model.parts) {
        out += std::to_string(static_cast<int>(p.mesh));
        for (int row = 0; row < 3; ++row) {
            for (int col = 0; col < 4; ++col) {
                // Adding 0.0 turns -0.0 into 0.0, which would otherwise print as -0.00.
                std::snprintf(buffer, sizeof(buffer), ",%.2f", static_cast<double>(p.local.At(row, col)) + 0.0);
                out += buffer;
            }
        }
        out += ';';
    }
    return out;
}
