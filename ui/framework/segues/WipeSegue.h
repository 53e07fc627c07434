#pragma once

#include "ui/framework/segues/Segue.h"

namespace ruvo::ui {

// The segue a view model pages with when it has none of its own (the default presentation adds it): the incoming
// view turns in about an edge like a door. Declared here for the framework's default; Begin is defined with the
// deforming transitions (ui/transitions/DeformingSegues.cpp), as PopSegue's is with the concrete ones.
class WipeSegue : public Segue {
public:
    TransitionEdge edge = TransitionEdge::Top;
    void Begin() override;
};

} // namespace ruvo::ui
