/*
 * Scores five dice from two records that the constructor fills together: the dice themselves and a
 * counter for each value 0 to 6. Pattern tests read the counters, the sums over the whole roll
 * read the dice, and Score picks the calculation for a category code. Both EvalPoints forms end in
 * Score, one after looking up a text code, the other after checking a numeric id. Nothing changes
 * after construction, so queries can come in any order.
 */
#include "game/rules/DazuRoll.h"

#include "game/rules/DazuCategory.h"

#include <stdexcept>
#include <string>

namespace ruvo {

namespace {

constexpr int FullHousePoints = 25;
constexpr int SmallStraightPoints = 30;
constexpr int LargeStraightPoints = 40;

} // namespace

DazuRoll::DazuRoll(std::span<const std::int32_t> roll)
{
    if (roll.size() < _r.size()) {
        throw std::out_of_range("A roll needs five dice, got " + std::to_string(roll.size()));
    }
    for (std::size_t i = 0; i < _r.size(); ++i) {
        std::int32_t value = roll[i];
        // The value becomes an index into seven counters below, so a 7 or a -1 must be stopped
        // before it is counted.
        if (value < 0 || value > DazuCategory::NumberFaces) {
            throw std::out_of_range("Die value " + std::to_string(value) + " is outside 0..6");
        }
        _r[i] = value;
        ++_hist[static_cast<std::size_t>(value)];
    }
}

bool DazuRoll::AnyXle(int n) const
{
    // Starting at face 1 keeps placeholder dice out: 0, 0, 0, 4, 4 has a pair but no triple.
    for (std::size_t face = 1; face < _hist.size(); ++face) {
        if (_hist[face] == n) {
            return true;
        }
    }
    return false;
}

bool DazuRoll::HasX(int n) const
{
    // The range check comes first, so the counter is not read with an index outside the array.
    return n >= 0 && n <= DazuCategory::NumberFaces && _hist[static_cast<std::size_t>(n)] > 0;
}

bool DazuRoll::HasThreeOfAKind() const
{
    // AnyXle matches exact counts, so four or five alike do not count as a triple and have to be
    // asked for separately.
    return AnyTriple() || AnyQuadruple() || AnyQuintara();
}

bool DazuRoll::HasFourOfAKind() const
{
    return AnyQuadruple() || AnyQuintara();
}

bool DazuRoll::HasFullHouse() const
{
    // The exact counts make the two faces different: 5, 5, 5, 5, 5 has neither a triple nor a
    // double.
    return AnyTriple() && AnyDouble();
}

bool DazuRoll::HasSmallStraight() const
{
    // The runs 1-4, 2-5 and 3-6 all contain 3 and 4, so only the remaining two faces differ. A
    // repeated die does no harm: 1, 2, 3, 4, 4 passes.
    bool middle = HasX(3) && HasX(4);
    return middle && ((HasX(1) && HasX(2)) || (HasX(2) && HasX(5)) || (HasX(5) && HasX(6)));
}

bool DazuRoll::HasLargeStraight() const
{
    // Five different faces use up all five dice, so a count other than 1 means a gap. The two
    // possible runs start at 1 and at 2.
    auto exactlyOnce = [this](int from) {
        for (int face = from; face < from + 5; ++face) {
            if (_hist[static_cast<std::size_t>(face)] != 1) {
                return false;
            }
        }
        return true;
    };
    return exactlyOnce(1) || exactlyOnce(2);
}

bool DazuRoll::HasTwoPair() const
{
    int pairs = 0;
    for (std::int32_t count : _hist) {
        // A triple counts as a pair too, so 3, 3, 4, 4, 4 gives two, while four alike fill one
        // counter and give only one.
        if (count >= 2) {
            ++pairs;
        }
    }
    return pairs == 2;
}

int DazuRoll::GetPointsSum() const
{
    int sum = 0;
    for (std::int32_t value : _r) {
        sum += value;
    }
    return sum;
}

int DazuRoll::GetPointsSumOfEvens() const
{
    int sum = 0;
    for (std::int32_t value : _r) {
        if ((value & 1) == 0) {
            sum += value;
        }
    }
    return sum;
}

int DazuRoll::GetPointsSumOfOdds() const
{
    int sum = 0;
    for (std::int32_t value : _r) {
        // The constructor rejects negative dice, so the remainder is 0 or 1 here.
        if (value % 2 == 1) {
            sum += value;
        }
    }
    return sum;
}

int DazuRoll::GetPointsXs(int x) const
{
    if (x < 0 || x > DazuCategory::NumberFaces) {
        return 0;
    }
    return x * _hist[static_cast<std::size_t>(x)];
}

int DazuRoll::Score(Code code) const
{
    switch (code) {
    case Code::Ones:
    case Code::Twos:
    case Code::Threes:
    case Code::Fours:
    case Code::Fives:
    case Code::Sixes:
        // The codes for the upper categories start at 0, so Fours (3) asks for face 4; three dice
        // showing it give 12.
        return GetPointsXs(static_cast<int>(code) + 1);
    case Code::ThreeOfAKind:
        return HasThreeOfAKind() ? GetPointsSum() : 0;
    case Code::FourOfAKind:
        return HasFourOfAKind() ? GetPointsSum() : 0;
    case Code::FullHouse:
        return HasFullHouse() ? FullHousePoints : 0;
    case Code::SmallStraight:
        return HasSmallStraight() ? SmallStraightPoints : 0;
    case Code::LargeStraight:
        return HasLargeStraight() ? LargeStraightPoints : 0;
    case Code::Quintara:
        return AnyQuintara() ? DazuCategory::QuintaraScore : 0;
    case Code::Chance:
        return GetPointsSum();
    case Code::Evens:
        return GetPointsSumOfEvens();
    case Code::Odds:
        return GetPointsSumOfOdds();
    case Code::TwoPair:
        return HasTwoPair() ? DazuCategory::TwoPairScore : 0;
    case Code::Unknown:
        break;
    }
    return 0;
}

int DazuRoll::EvalPoints(std::string_view categoryName) const
{
    const auto& codes = DazuCategory::CategoryIdToName;
    for (std::size_t id = 0; id < codes.size(); ++id) {
        if (codes[id] == categoryName) {
            // The row number is used directly as the Code, so the enumerators must keep the order
            // of the code table.
            return Score(static_cast<Code>(id));
        }
    }
    return Score(Code::Unknown);
}

int DazuRoll::EvalPoints(int categoryId, bool reverseQuintaraAndChance) const
{
    if (categoryId < 0 || categoryId >= static_cast<int>(DazuCategory::CategoryIdToName.size())) {
        // A bad id is an error, whereas an unknown text code scores 0 in the other form.
        throw std::out_of_range("Category id " + std::to_string(categoryId) + " is outside 0..15");
    }
    auto code = static_cast<Code>(categoryId);
    if (reverseQuintaraAndChance) {
        // RollCategory has Quintara at 11, which is Chance in Code, so the exchange turns it into
        // Quintara. The second test must remain an else branch, or it would turn the code straight
        // back.
        if (code == Code::Quintara) {
            code = Code::Chance;
        } else if (code == Code::Chance) {
            code = Code::Quintara;
        }
    }
    return Score(code);
}

} // namespace ruvo
