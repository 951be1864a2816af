/*
 * Arranges children in equal cells: the Calculate methods report sizes for each axis, then
 * SetCells works out the grid and places the children. With no constraint, the width request comes
 * before any column count is known, so it assumes a nearly square grid; the height request then
 * derives the rows from the group's actual width. Width must therefore be settled before the
 * vertical steps run.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
// Rounds up: 7 children over 3 columns give (7 + 2) / 3 = 3 rows.
int CeilDiv(int n, int d) { return d <= 0 ? 0 : (n + d - 1) / d; }
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(RectChildren().size());
    int cc = std::max(1, constraintCount_);
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = cc;
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(n, cc);
    } else {
        minColumns = 1;
        // Aims at a square: 10 children give ceil(3.16) = 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    // Every column brings a gap, and the one after the last is taken off again: 3 columns of 100
    // with spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(RectChildren().size());
    int cc = std::max(1, constraintCount_);
    int minRows = 0;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(n, cc);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        minRows = cc;
    } else {
        float width = Self() ? Self()->GetRect().width : 0.0f;
        // One spacing is added because the last column needs no gap after it, and the 0.001 keeps
        // rounding from losing a column that fits exactly. Width 320 without padding, cells of 100
        // and spacing 10 give 330.001 / 110, so 3 columns.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                                  (cellSize_.x + spacing_.x))));
        minRows = CeilDiv(n, cellCountX);
    }
    float h = static_cast<float>(padding_.vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(h, h, -1.0f, 1);
}

void GridLayoutGroup::SetCells(int axis) {
    const auto& children = RectChildren();
    int n = static_cast<int>(children.size());
    if (axis == 0) return;  // cells are sized and placed together on the vertical pass
    Rect r = Self() ? Self()->GetRect() : Rect{};
    int cellCountX = 1, cellCountY = 1;
    int cc = std::max(1, constraintCount_);
    if (constraint_ == GridConstraint::FixedColumnCount) {
        cellCountX = cc;
        // Up to one full row of children, the default of a single row stands.
        if (n > cellCountX) cellCountY = CeilDiv(n, cellCountX);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        cellCountY = cc;
        if (n > cellCountY) cellCountX = CeilDiv(n, cellCountY);
    } else {
        cellCountX = cellSize_.x + spacing_.x <= 0.0f ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.width - static_cast<float>(padding_.horizontal()) + spacing_.x + 0.001f) /
                                                               (cellSize_.x + spacing_.x))));
        cellCountY = cellSize_.y + spacing_.y <= 0.0f ? INT_MAX
                     : std::max(1, static_cast<int>(std::floor((r.height - static_cast<float>(padding_.vertical()) + spacing_.y + 0.001f) /
                                                               (cellSize_.y + spacing_.y))));
    }
    // The corner's value holds two flags: the remainder is the right side, the quotient the lower
    // one. LowerLeft is 2, so cornerX is 0 and cornerY is 1.
    int cornerX = static_cast<int>(startCorner_) % 2, cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only cells in use, so that alignment moves the occupied block: 2 children with
        // room for 5 columns give 2. The inner max keeps the clamp's bounds in order when there
        // are no children.
        actualX = std::clamp(cellCountX, 1, std::max(1, n));
        actualY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, n));
        actualX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(n, cellsPerMainAxis)));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == GridAxis::Horizontal) {
            // With 3 cells to a row, child 4 lands in column 1 of row 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors within the used columns, so with 3 of them column 0 becomes 2 and a part-filled
        // row starts at the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px), cellSize_.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py), cellSize_.y);
    }
}

}  // namespace engine
