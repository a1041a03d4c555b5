#include "categories/flash/FlashPresentation.h"

#include "core/CompetitionDocument.h"
#include "platform/NumberText.h"
#include "platform/Rounding.h"
#include "platform/Xml.h"

namespace talvendo {

int digitNumberForClockSecond(int second)
{
    if (second < 0 || second >= FlashCategoryParams::digitCount)
        return 0;
    return second + 1;
}

FlashMemorization::FlashMemorization(const FlashCategoryParams& params, const FlashSettings& settings,
                                     CompetitionDocument& document)
    : params_(params), settings_(settings), document_(document)
{
}

PresentationStep FlashMemorization::present(bool withBeep)
{
    PresentationStep step;
    step.beep = withBeep && !params_.spoken && settings_.playBeep;
    const pugi::xml_node slot = document_.slot(params_.category, itemIndex_);
    // Past the last digit there is nothing to present and the last one stays.
    if (!slot)
        return step;
    step.digitNumber = itemIndex_;
    step.digit = xml::getAttribute(slot, "soru");
    if (params_.spoken && !step.digit.isEmpty())
        step.clip = spokenClipName(settings_.voice, step.digit.at(0));
    onScreen_ = itemIndex_;
    return step;
}

PresentationStep FlashMemorization::firstActivation()
{
    return present(false);
}

PresentationStep FlashMemorization::clockText(const QString& text)
{
    if (text == lastClockText_)
        return {};
    lastClockText_ = text;
    if (endedEarly_)
        return {};
    PresentationStep step = present(true);
    ++itemIndex_;
    return step;
}

QString FlashMemorization::digitOnScreen() const
{
    if (onScreen_ == 0)
        return {};
    return xml::getAttribute(document_.slot(params_.category, onScreen_), "soru");
}

void FlashMemorization::FinishEarly(float usedTime, const QString& decimalSeparator)
{
    xml::setAttribute(document_.category(params_.category), "mem_time", earlyMemTimeText(usedTime, decimalSeparator));
    endedEarly_ = true;
}

void FlashMemorization::EndMemorization()
{
    if (!endedEarly_)
        xml::setAttribute(document_.category(params_.category), "mem_time", timeUpMemTimeText());
}

float earlyMemorizationTime(float usedTime)
{
    float kept = roundHalfEven(usedTime, 2);
    if (kept > static_cast<float>(FlashCategoryParams::memorizationLimit))
        kept = static_cast<float>(FlashCategoryParams::memorizationLimit);
    if (kept < 0.0f)
        kept = 0.0f;
    return kept;
}

QString earlyMemTimeText(float usedTime, const QString& decimalSeparator)
{
    return singleText(earlyMemorizationTime(usedTime), decimalSeparator);
}

QString timeUpMemTimeText()
{
    return QString::number(FlashCategoryParams::memorizationLimit);
}

} // namespace talvendo
