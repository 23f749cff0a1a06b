/*
 * Gives code one spelling for each text that names a kind of job or minigame, so that a mistyped
 * constant fails to compile instead of silently matching nothing. `JobBehaviour` reads its
 * `jobType` and `MinigameBehaviour` its `mingameType` as free text, and neither checks it against
 * these lists. What has to match is the text on the right; a constant can be renamed without
 * touching content or stored data.
 */
#pragma once

#include <string_view>

/// The usual names of the kinds of job, by which content binds a tool to its job.
namespace gc::JobTypes {

// Changing one of these texts calls for the same change in the content that carries it as
// `jobType`.
constexpr std::string_view TakeOrder = "TakeOrder";
constexpr std::string_view TakePayment = "TakePayment";
constexpr std::string_view QRPayment = "QRPayment";
constexpr std::string_view CreditCardJob = "CreditCardJob";
constexpr std::string_view PickTheWeedJar = "PickTheWeedJar";
constexpr std::string_view TakeBudFromJar = "TakeBudFromJar";
constexpr std::string_view GrindTheBud = "GrindTheBud";
constexpr std::string_view PutTheTip = "PutTheTip";
constexpr std::string_view SpillTheWeed = "SpillTheWeed";
constexpr std::string_view RollJob = "RollJob";
constexpr std::string_view WeighWeedJob = "WeighWeedJob";
constexpr std::string_view DeliverWeedJob = "DeliverWeedJob";
constexpr std::string_view SortContainer = "SortContainer";
constexpr std::string_view ClosedLid = "ClosedLid";
constexpr std::string_view PourChocolate = "PourChocolate";
constexpr std::string_view Mixing = "Mixing";
constexpr std::string_view TidyAround = "TidyAround";
constexpr std::string_view PourMix = "PourMix";
constexpr std::string_view PutInOven = "PutInOven";
constexpr std::string_view Baking = "Baking";
constexpr std::string_view Smoking = "Smoking";
constexpr std::string_view PutOutOven = "PutOutOven";
constexpr std::string_view Growing = "Growing";
constexpr std::string_view WeedHarvesting = "WeedHarvesting";
constexpr std::string_view CustomerRegistration = "CustomerRegistration";
constexpr std::string_view FillWithWater = "FillWithWater";
constexpr std::string_view GrindTheWeed = "GrindTheWeed";
constexpr std::string_view LightTheFire = "LightTheFire";
constexpr std::string_view TakePTOrder = "TakePTOrder";
// Differs from `MinigameTypes::SelectPurchasableTool` by its ending, so the one does not match the
// other.
constexpr std::string_view SelectPurchasableToolJob = "SelectPurchasableToolJob";
constexpr std::string_view TakeOrderWithAge = "TakeOrderWithAge";
constexpr std::string_view PickItem = "PickItem";

}  // namespace gc::JobTypes

/// The keys under which played minigames are stored.
namespace gc::MinigameTypes {

// Plays stored under an old text are not found under a new one, so a changed key makes its
// minigame look unplayed.
constexpr std::string_view CustomerOrder = "CustomerOrder";
constexpr std::string_view PickTheWeed = "PickTheWeed";
constexpr std::string_view RollAJoint = "RollAJoint";
constexpr std::string_view WeightTheWeed = "WeightTheWeed";
constexpr std::string_view Delivery = "Delivery";
constexpr std::string_view SortWeed = "SortWeed";
constexpr std::string_view SpaceCake = "SpaceCake";
constexpr std::string_view Match = "Match";
constexpr std::string_view JointSmoking = "JointSmoking";
constexpr std::string_view WeedGrowing = "WeedGrowing";
// The same text as `JobTypes::WeedHarvesting`, but there it names a job and here a minigame.
constexpr std::string_view WeedHarvesting = "WeedHarvesting";
constexpr std::string_view BongHit = "BongHit";
constexpr std::string_view SelectPurchasableTool = "SelectPurchasableTool";
// `AgeLevelLoader` asks `PlayerData::HasPlayed` with this key to decide whether to draw the fixed
// order of ages for a first play.
constexpr std::string_view AgeControl = "AgeControl";
constexpr std::string_view IdCardRegistration = "IdCardRegistration";
constexpr std::string_view Incineration = "Incineration";

}  // namespace gc::MinigameTypes
