/*
 * Passes a tapped tile itself to the registered maze screen; without one, the tap is dropped.
 */
#include "features/maze/MazeTileViewModelVeo.h"

#include "core/common/CommonServiceFactory.h"
#include "features/maze/IMazeScreen.h"

namespace ruvo::ui {

void MazeTileViewModelVeo::OnTap()
{
    if (IMazeScreen* screen = CommonServiceFactory::GetSeam<IMazeScreen>())
        screen->OnTileTapped(*this);
}

} // namespace ruvo::ui
