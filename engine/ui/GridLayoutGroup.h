/*
 * Declares the grid's reflected settings, the overrides that report its size and those that place
 * the children. Setters mark the layout dirty instead of moving anything. Both placement overrides
 * lead to SetCells, which does its work only on the vertical call.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// The order matters: SetCells reads value % 2 as right and value / 2 as lower.
enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
// The direction filled first: Horizontal completes a row before it starts the next.
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Children in cells of `cellSize`, `spacing` apart, filled from the start corner along the start
// axis; the constraint fixes the number of columns or rows, or lets the width decide.
class GridLayoutGroup : public LayoutGroup {
public:
    static void Reflect(Reflector<GridLayoutGroup>& r) {
        r.Base<LayoutGroup>();
        // These names are independent of the C++ members, so renaming a member does not change
        // them.
        r.Field("m_StartCorner", &GridLayoutGroup::startCorner_);
        r.Field("m_StartAxis", &GridLayoutGroup::startAxis_);
        r.Field("m_CellSize", &GridLayoutGroup::cellSize_);
        r.Field("m_Spacing", &GridLayoutGroup::spacing_);
        r.Field("m_Constraint", &GridLayoutGroup::constraint_);
        r.Field("m_ConstraintCount", &GridLayoutGroup::constraintCount_);
    }

    GridCorner GetStartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner c) { startCorner_ = c; SetDirty(); }
    GridAxis GetStartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis a) { startAxis_ = a; SetDirty(); }
    Vector2 GetCellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; SetDirty(); }
    Vector2 GetSpacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; SetDirty(); }
    GridConstraint GetConstraint() const { return constraint_; }
    void SetConstraint(GridConstraint c) { constraint_ = c; SetDirty(); }
    int GetConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; SetDirty(); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCells(0); }
    void SetLayoutVertical() override { SetCells(1); }

private:
    void SetCells(int axis);

    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{0.0f, 0.0f};
    GridConstraint constraint_ = GridConstraint::Flexible;
    // Not used while the constraint is Flexible. The layout code raises it to 1 again when
    // reading, because reflection registers the field itself and not the setter.
    int constraintCount_ = 2;
};

}  // namespace engine
