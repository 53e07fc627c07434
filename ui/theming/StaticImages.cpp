#include "ui/theming/StaticImages.h"

#include <string>

namespace ruvo::ui {

namespace {

StaticImages::SpritePtr Flat(uikit::Color32 color, const std::string& name)
{
    auto texture = std::make_shared<uikit::Texture2D>(8, 8, name);
    texture->Fill(color);
    return uikit::Sprite::Create(std::move(texture), {0, 0, 8, 8}, {0.5F, 0.5F}, 100, {}, name);
}

} // namespace

StaticImages::StaticImages()
{
    DefaultHeaderImage = Flat({56, 107, 199, 255}, "DefaultHeaderImage");
    DefaultTurnSlider = Flat({250, 194, 51, 255}, "DefaultTurnSlider");
    DefaultTournamentIconSprite = Flat({214, 168, 60, 255}, "DefaultTournamentIconSprite");
    TournamentAvatarImage = Flat({180, 140, 50, 255}, "TournamentAvatarImage");
    VictoryRushIcon = Flat({219, 56, 51, 255}, "VictoryRushIcon");
    _defaultProfilePicture = Flat({160, 170, 190, 255}, "DefaultProfilePicture");
    static constexpr const char* Names[CategoryIconCount]
        = {"Ones", "Twos", "Threes", "Fours", "Fives", "Sixes", "ThreeOfAKind", "FourOfAKind", "FullHouse",
            "SmallStraight", "LargeStraight", "Quintara", "Chance", "Evens", "Odds", "TwoPair"};
    for (int category = 0; category < CategoryIconCount; ++category) {
        const auto shade = static_cast<std::uint8_t>(120 + 8 * category);
        CellIconsNewVeo[category] = Flat({shade, 90, 200, 255}, std::string(Names[category]) + "CellIconNewVeo");
    }
}

StaticImages::SpritePtr StaticImages::CategoryCellIconNewVeo(RollCategory category) const
{
    const auto index = static_cast<int>(category);
    return index >= 0 && index < CategoryIconCount ? CellIconsNewVeo[index] : nullptr;
}

StaticImages::SpritePtr StaticImages::GetDefaultProfilePicture(std::int32_t /*userId*/) const
{
    return _defaultProfilePicture;
}

} // namespace ruvo::ui
