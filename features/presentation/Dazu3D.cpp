/*
 * Runs the roll animations of dice, counts them per set, turns die models to the rolled face and
 * places shiny effects on the dice. A DazuRolledEvent makes the matching adapter count a start in
 * its shared DazuRollSet and trigger its animator; the clip's end calls RollAnimationFinished, and
 * when finishes equal starts the set resets and raises DazuFinishedRollingEvent. Separately, a
 * trigger stores a target rotation in the binding, which writes poses to DazuFacePose, and that
 * picks the atlas face. Event registrations are kept as closures that must be run before their
 * owner goes away.
 */
#include "features/presentation/Dazu3D.h"

#include "core/common/CommonServiceFactory.h"
#include "core/common/LogManager.h"
#include "features/presentation/DazuRollsViewModel.h"
#include "game/gameboard/GameboardEvents.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/World.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "services/content/AssetBundleManager.h"
#include "services/core/DomainEvents.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ruvo::ui {

namespace {

// Registers the action and returns a closure that undoes it. The closure holds the handler the
// registration returned, so the caller must keep it and run it to unregister.
template<class Event> std::function<void()> Listen(std::function<void(const Event&)> action)
{
    auto handler = DomainEvents::RegisterDomainEventHandler<Event>(std::move(action));
    return [handler] { DomainEvents::UnregisterDomainEventHandler<Event>(*handler); };
}

// The list is emptied before the closures run, so a second call does nothing. That lets OnDisable,
// OnDestroy and the destructor call it in turn without unregistering twice.
void RunAll(std::vector<std::function<void()>>& registrations)
{
    for (auto& unregister : std::exchange(registrations, {}))
        unregister();
}

} // namespace

// ---- Dazu3DManager ----

bool& Dazu3DManager::Enabled()
{
    static bool enabled = false;
    return enabled;
}

void Dazu3DManager::Register(engine::TypeRegistry& registry)
{
    registry.Define<Dazu3DManager, engine::Reflectable>("Dazu3DManager").Creatable();
}

// ---- the dice set: the roll counts and resets of the five adapters under one tray ----

class DazuRollSet {
public:
    // The set of the dice under the nearest tray above the adapter (else its parent object).
    static std::shared_ptr<DazuRollSet> For(DazuAnimationAdapater& adapter)
    {
        // With neither a tray nor a parent the adapter's own object becomes the root, which gives
        // a set of one die.
        engine::GameObject* root = nullptr;
        if (auto* tray = adapter.GetComponentInParent<DazuRollsViewModel>(true))
            root = &tray->GetGameObject();
        else if (auto* parent = adapter.GetGameObject().Parent())
            root = parent;
        else
            root = &adapter.GetGameObject();
        // The map holds weak pointers and the adapters own the set. For an unknown root,
        // operator[] inserts an empty pointer, lock() yields null, and the entry is filled below.
        auto& sets = Sets();
        if (auto existing = sets[root].lock())
            return existing;
        auto created = std::shared_ptr<DazuRollSet>(new DazuRollSet(root));
        sets[root] = created;
        return created;
    }

    // Runs when the last adapter lets go of the set. The handlers capture this, so they must be
    // unregistered before the object is gone.
    ~DazuRollSet()
    {
        RunAll(_registrations);
        Sets().erase(_root);
    }

    void Join(DazuAnimationAdapater& adapter)
    {
        // The first member registers the handlers and the last one to leave removes them, so five
        // dice share one registration per event.
        _members.push_back(&adapter);
        if (_members.size() == 1)
            RegisterHandlers();
    }
    void Leave(DazuAnimationAdapater& adapter)
    {
        std::erase(_members, &adapter);
        if (_members.empty())
            RunAll(_registrations);
    }

    void Reset(bool resetRoll)
    {
        // Both counts are zeroed before the event goes out, so a listener that reads them or
        // starts a new roll meets a fresh set.
        RolledCount = 0;
        FinishedCount = 0;
        if (resetRoll)
            DomainEvents::Raise(DazuFinishedRollingEvent::Instance());
    }

    int RolledCount = 0;
    int FinishedCount = 0;

private:
    explicit DazuRollSet(engine::GameObject* root)
        : _root(root)
    { }

    static std::map<const engine::GameObject*, std::weak_ptr<DazuRollSet>>& Sets()
    {
        static std::map<const engine::GameObject*, std::weak_ptr<DazuRollSet>> sets;
        return sets;
    }

    bool AnyEnabled() const
    {
        return std::any_of(_members.begin(), _members.end(), [](const auto* m) { return m->IsActiveAndEnabled(); });
    }

    // One handler per set: each reset of the five dice tells the listeners once.
    void RegisterHandlers()
    {
        // Unlike the two handlers below, this one resets even when no member is enabled. The
        // quintara marks are cleared first, because they belong to the previous roll.
        _registrations.push_back(Listen<PreDevicePlayerRollEvent>([this](const PreDevicePlayerRollEvent&) {
            for (auto* member : _members)
                member->IsCurrentRollQuintara = false;
            Reset(true);
        }));
        _registrations.push_back(Listen<TurnSubmitEndEvent>([this](const TurnSubmitEndEvent&) {
            if (AnyEnabled())
                Reset(true);
        }));
        // Other refresh contexts leave a roll in progress untouched.
        _registrations.push_back(Listen<GameboardRefreshEvent>([this](const GameboardRefreshEvent& refresh) {
            if (refresh.UpdateContext == GameDataUpdateContext::OpenNewGameboard && AnyEnabled())
                Reset(true);
        }));
    }

    // Serves only as the key into Sets() and is not dereferenced, so the set does not depend on
    // the object still existing.
    const engine::GameObject* _root;
    std::vector<DazuAnimationAdapater*> _members;
    std::vector<std::function<void()>> _registrations;
};

// ---- DazuAnimationAdapater ----

DazuAnimationAdapater::~DazuAnimationAdapater()
{
    // After a normal OnDestroy the awake list is empty and _set is null, so repeating the work
    // here is harmless.
    RunAll(_enabledRegistrations);
    RunAll(_awakeRegistrations);
    LeaveSet();
}

void DazuAnimationAdapater::Register(engine::TypeRegistry& registry)
{
    registry.Define<DazuAnimationAdapater, engine::Reflectable>("DazuAnimationAdapater")
        .Creatable()
        .Setting("_index", &DazuAnimationAdapater::_index)
        .Setting("_isTutorial", &DazuAnimationAdapater::_isTutorial)
        .Method("RollAnimationFinished", &DazuAnimationAdapater::RollAnimationFinished);
}

void DazuAnimationAdapater::Awake()
{
    _animator = GetComponent<engine::Animator>();
    _set = DazuRollSet::For(*this);
    _set->Join(*this);
    // The mark depends on the tutorial flag alone, not on an index, so each die of the matching
    // kind gets it. These handlers stay registered from Awake to destruction and so reach a
    // disabled die too.
    const auto quintara = [this](bool isTutorial) {
        if (isTutorial == _isTutorial)
            IsCurrentRollQuintara = true;
    };
    _awakeRegistrations.push_back(
        Listen<FirstQuintaraRolledEvent>([quintara](const FirstQuintaraRolledEvent& e) { quintara(e.IsTutorial); }));
    _awakeRegistrations.push_back(
        Listen<ExtraQuintaraRolledEvent>([quintara](const ExtraQuintaraRolledEvent& e) { quintara(e.IsTutorial); }));
}

void DazuAnimationAdapater::OnEnable()
{
    _enabledRegistrations.push_back(Listen<DazuRolledEvent>([this](const DazuRolledEvent& rolled) {
        if (rolled.IsTutorial == _isTutorial)
            OnDieRolled(rolled.Index, rolled.CurrentRollSequence);
    }));
    _enabledRegistrations.push_back(Listen<DazuStateChangedEvent>([this](const DazuStateChangedEvent& changed) {
        OnDieStateChanged(changed.Index, changed.IsHeld, changed.SkipTransition);
    }));
    // Only the non-tutorial die with index 4 announces, so a tray of five sends one event. Waiting
    // a frame lets dice enabled in the same frame finish first. The lambda must stay free of
    // captures: the closure is a temporary that dies with this statement, while the coroutine
    // resumes later.
    if (_index == 4 && !_isTutorial) {
        StartCoroutine([]() -> engine::Routine {
            co_await engine::WaitForNextFrame {};
            DomainEvents::Raise(AllDazuEnabledEvent::Instance());
        }());
    }
}

void DazuAnimationAdapater::OnDisable()
{
    // Disabling one die resets the counts of its whole set. The event is raised only if something
    // was counted: with die 2 started, disabling die 4 raises it, and disabling die 3 afterwards
    // does not.
    if (_set)
        Reset(_set->FinishedCount >= 1 || _set->RolledCount > 0);
    RunAll(_enabledRegistrations);
}

void DazuAnimationAdapater::OnDestroy()
{
    RunAll(_awakeRegistrations);
    LeaveSet();
}

void DazuAnimationAdapater::LeaveSet()
{
    // _set is cleared first, and the local pointer keeps the set alive until Leave has returned,
    // even when this was its last member.
    if (auto set = std::exchange(_set, nullptr))
        set->Leave(*this);
}

int DazuAnimationAdapater::DazuRolledCount() const
{
    return _set ? _set->RolledCount : 0;
}

int DazuAnimationAdapater::DazuFinishedRollingCount() const
{
    return _set ? _set->FinishedCount : 0;
}

void DazuAnimationAdapater::OnDieRolled(int index, int currentRollSequence)
{
    if (index != _index || !_set)
        return;
    ++_set->RolledCount;
    // FirstRollIn needs both the first roll of the sequence and three-dimensional dice; any other
    // combination uses RollIn.
    if (auto* animator = _animator.Get())
        animator->SetTrigger(currentRollSequence == 1 && Dazu3DManager::Is3dDazuEnabled() ? "FirstRollIn" : "RollIn");
}

void DazuAnimationAdapater::OnDieStateChanged(int index, bool isHeld, bool skipTransition)
{
    if (index != _index)
        return;
    // The last argument is the normalized start time: 1 jumps to the end of the state, 0 plays it
    // from the beginning.
    if (auto* animator = _animator.Get())
        animator->Play(isHeld ? "Select" : "DeSelect", 0, skipTransition ? 1.0f : 0.0f);
}

void DazuAnimationAdapater::RollAnimationFinished()
{
    // Raised before the finish is counted, so the last die's own event still precedes
    // DazuFinishedRollingEvent.
    if (IsCurrentRollQuintara)
        DomainEvents::Raise(QuintaraDieRollEndedEvent {_index, _isTutorial});
    if (!_set)
        return;
    ++_set->FinishedCount;
    // With three dice started, finishes 1 and 2 differ from 3 and the third one resets the set.
    // The comparison uses the starts so far, so the dice of a roll are expected to start before
    // the earlier ones have all landed.
    if (_set->FinishedCount == _set->RolledCount)
        _set->Reset(true);
}

void DazuAnimationAdapater::Reset(bool resetRoll)
{
    if (_set)
        _set->Reset(resetRoll);
}

// ---- DazuFacePose and Dazu3DRotationBinding ----

namespace {

// The distance of two angles in degrees, whatever turns lie between them.
float AngleDistance(float a, float b)
{
    // The result lies between 0 and 180. For 350 and 10 the difference is 340, giving 20; for -90
    // and 270 it is 360, which fmod turns into 0.
    const float difference = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(difference, 360.0f - difference);
}

} // namespace

void DazuFacePose::Register(engine::TypeRegistry& registry)
{
    registry.Define<DazuFacePose, engine::Reflectable>("DazuFacePose").Creatable();
}

void DazuFacePose::SetLocalEulerAngles(engine::Vector3 degrees)
{
    _localEulerAngles = degrees;
    ShowFace();
}

int DazuFacePose::ShownFace() const
{
    // Adds up the three per-axis distances to each table entry and keeps the smallest. The sum is
    // at most 540, so the first face always beats the initial value, and the strict comparison
    // leaves a tie with the lower face.
    const auto& rotations = Dazu3DRotationBinding::RollRotations();
    int best = 1;
    float bestDistance = 1e9f;
    for (int face = 1; face <= 6; ++face) {
        const auto& r = rotations[static_cast<std::size_t>(face - 1)];
        const float distance = AngleDistance(r.X, _localEulerAngles.X) + AngleDistance(r.Y, _localEulerAngles.Y)
            + AngleDistance(r.Z, _localEulerAngles.Z);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = face;
        }
    }
    return best;
}

void DazuFacePose::ShowFace()
{
    // The atlas is one row of six equal cells: face 4 starts at 3/6 and is 1/6 wide. Without a
    // RawImage the pose is kept but nothing is drawn.
    if (auto* image = GetComponent<uikit::RawImage>())
        image->SetUvRect({static_cast<float>(ShownFace() - 1) / 6.0f, 0, 1.0f / 6.0f, 1});
}

const std::array<engine::Vector3, 6>& Dazu3DRotationBinding::RollRotations()
{
    // Entry i belongs to face i + 1. The binding reads the table to find a target and ShownFace
    // searches it backwards, so an edit here changes both directions.
    static const std::array<engine::Vector3, 6> rotations {{
        {-90, 0, 0},
        {0, -90, -90},
        {0, 180, -180},
        {0, 0, 0},
        {0, 90, 90},
        {90, 90, 90},
    }};
    return rotations;
}

void Dazu3DRotationBinding::Register(engine::TypeRegistry& registry)
{
    // The reflected name TweenRotation leads to StartTweenRotation, because the coroutine of that
    // name does nothing lasting unless it is handed to StartCoroutine.
    registry.Define<Dazu3DRotationBinding, TriggerBinding>("Dazu3DRotationBinding")
        .Creatable()
        .Setting("_transformToRotate", &Dazu3DRotationBinding::_transformToRotate)
        .Method("TweenRotation", &Dazu3DRotationBinding::StartTweenRotation);
}

void Dazu3DRotationBinding::OnTriggerRaised(const engine::Value& data)
{
    // A payload of another type, or a side outside 1 to 6, keeps the previous target. The range
    // check also keeps the table index within bounds.
    const auto* rotation = data.TryGet<Dazu3DRotationData>();
    if (!rotation || rotation->sideIndex < 1 || rotation->sideIndex > 6)
        return;
    // The target is stored in both cases; without updateInstantly the pose stays as it is until
    // TweenRotation runs.
    _targetRotation = RollRotations()[static_cast<std::size_t>(rotation->sideIndex - 1)];
    if (rotation->updateInstantly)
        if (auto* pose = _transformToRotate.Get())
            pose->SetLocalEulerAngles(_targetRotation);
}

void Dazu3DRotationBinding::StartTweenRotation(float duration)
{
    StartCoroutine(TweenRotation(duration));
}

engine::Routine Dazu3DRotationBinding::TweenRotation(float duration)
{
    // Replacing zero and negative durations also keeps the division below well defined.
    if (duration <= 0)
        duration = _rotationDurationSeconds;
    auto* pose = _transformToRotate.Get();
    if (!pose)
        co_return;
    // The start is read once and each frame is computed from it, so no error builds up. The target
    // is read again every frame, so a trigger arriving mid-turn redirects the movement.
    const engine::Vector3 start = pose->LocalEulerAngles();
    float time = 0;
    for (;;) {
        const float normalized = std::clamp(time / duration, 0.0f, 1.0f);
        const float t = _tweenCurve.Evaluate(normalized);
        const engine::Vector3 target = _targetRotation;
        // The handle is resolved anew each frame because the pose may disappear while the
        // coroutine waits. Axes are blended separately without wrapping: halfway from {0, 0, 0} to
        // {0, 180, -180} is {0, 90, -90}.
        if (auto* current = _transformToRotate.Get())
            current->SetLocalEulerAngles({start.X + (target.X - start.X) * t, start.Y + (target.Y - start.Y) * t,
                start.Z + (target.Z - start.Z) * t});
        co_await engine::WaitForNextFrame {};
        // Tests the progress just drawn, so the pose for progress 1 is written before the routine
        // ends. With 0.5 s, a time of 0.55 is clamped to 1 and still gets its frame.
        if (normalized >= 1)
            co_return;
        time += static_cast<float>(GetWorld().GetTime().SmoothDeltaTime());
    }
}

// ---- Dazu3dColorConstraint ----

void Dazu3dColorConstraint::Register(engine::TypeRegistry& registry)
{
    registry.Define<Dazu3dColorConstraint, engine::Reflectable>("Dazu3dColorConstraint").Creatable();
}

void Dazu3dColorConstraint::LateUpdate()
{
    const auto graphics = GetComponents<uikit::Graphic>();
    if (graphics.size() < 2)
        return;
    const auto color = graphics.front()->GetColor();
    // The first graphic is the source, and the others are written only when they differ, which
    // avoids needless colour updates every frame.
    for (std::size_t i = 1; i < graphics.size(); ++i)
        if (!(graphics[i]->GetColor() == color))
            graphics[i]->SetColor(color);
}

// ---- Dazu3dViewModel ----

void Dazu3dViewModel::Register(engine::TypeRegistry& registry)
{
    registry.Define<Dazu3dViewModel, ViewModel>("Dazu3dViewModel")
        .Creatable()
        .Setting("_isPlayer", &Dazu3dViewModel::_isPlayer)
        .Setting("IsTarget", &Dazu3dViewModel::IsTarget)
        .Setting("_sortLayerName", &Dazu3dViewModel::_sortLayerName)
        .Setting("_sortLayerOrder", &Dazu3dViewModel::_sortLayerOrder)
        .Setting("_forceOnlyIdleState", &Dazu3dViewModel::_forceOnlyIdleState)
        .Property("InnerGlow", &Dazu3dViewModel::InnerGlow, &Dazu3dViewModel::SetInnerGlow);
}

void Dazu3dViewModel::SetInnerGlow(engine::Color color)
{
    // The field is set before the notification, so a listener that reads the property gets the new
    // colour.
    _innerGlow = color;
    RaisePropertyChanged("InnerGlow", color);
}

void Dazu3dViewModel::Init(const ShinyDazuData& shinyDazuData)
{
    _shinyDazuData = shinyDazuData;
    // Old effects go first, so calling Init again replaces them instead of stacking new ones on
    // top.
    Cleanup();
    SetInnerGlow(shinyDazuData.InnerGlowColor);
    for (const auto& behaviour : _shinyDazuData.BehaviourStack) {
        if (!behaviour.IsEnabled)
            continue;
        if (behaviour.IsAssetBundle) {
            auto* bundles = CommonServiceFactory::GetSeam<IAssetBundleManager>();
            if (!bundles)
                continue;
            // The load may complete after this model is destroyed, hence the handle checked in the
            // callback. The behaviour is captured by value, since the reference points into
            // _shinyDazuData, which a later Init overwrites.
            engine::Handle<Dazu3dViewModel> self(this);
            bundles->LoadAsset<engine::TemplateAsset>(
                behaviour.BundleName, behaviour.AssetName,
                [self, behaviour](std::shared_ptr<engine::TemplateAsset> loaded) {
                    auto* model = self.Get();
                    if (!model || !loaded)
                        return;
                    // AddInstances needs a game object to clone, so the asset is instantiated once
                    // as an inactive template, copied to the anchors and then destroyed.
                    auto& copy = loaded->Instantiate(model->GetWorld(), nullptr);
                    copy.SetActive(false);
                    model->LoadedAssetHandler(&copy, behaviour);
                    engine::Destroy(&copy);
                },
                engine::AssetBundleLoadStrategy::LoadWithSubAssets, false, false);
            continue;
        }
        // An id missing from the manifest, or one whose template is gone, is skipped silently.
        const auto found = _behaviourManifest.find(behaviour.PrefabID);
        if (found != _behaviourManifest.end())
            if (const auto* effectTemplate = found->second.Get())
                AddInstances(*effectTemplate, behaviour);
    }
}

void Dazu3dViewModel::LoadedAssetHandler(const engine::GameObject* loadedTemplate, const ShinyBehaviourData& behaviour)
{
    if (loadedTemplate)
        AddInstances(*loadedTemplate, behaviour);
}

void Dazu3dViewModel::AddInstances(const engine::GameObject& effectTemplate, const ShinyBehaviourData& behaviour)
{
    for (std::size_t i = 0; i < _defaultDestinations.size(); ++i) {
        auto* anchor = _defaultDestinations[i].Get();
        if (!anchor)
            continue;
        auto& instance = engine::Instantiate(effectTemplate, anchor);
        instance.SetActive(true);
        // The stored index is the anchor's position even when earlier anchors are missing, because
        // ReparentFX uses it to find the way back. One behaviour on five anchors makes five
        // entries.
        _behaviourInstances.push_back({&instance, static_cast<int>(i), behaviour});
    }
}

void Dazu3dViewModel::Cleanup()
{
    for (auto& instance : std::exchange(_behaviourInstances, {}))
        if (auto* object = instance.Object.Get())
            engine::Destroy(object);
}

void Dazu3dViewModel::UnparentFX()
{
    _unParented = true;
    // Only the parent changes; the entries keep their die index for ReparentFX.
    for (auto& instance : _behaviourInstances)
        if (auto* object = instance.Object.Get())
            object->SetParent(&GetGameObject());
}

void Dazu3dViewModel::ReparentFX()
{
    for (auto& instance : _behaviourInstances) {
        auto* object = instance.Object.Get();
        const auto index = static_cast<std::size_t>(instance.DazuIndex);
        if (object && index < _defaultDestinations.size())
            if (auto* anchor = _defaultDestinations[index].Get())
                object->SetParent(anchor);
    }
    _unParented = false;
}

void Dazu3dViewModel::OnDieRolled(int index, int currentRollSequence)
{
    // Reacting to die 0 alone moves the effects once per first roll rather than once per die.
    if (index == 0 && currentRollSequence == 1 && _isPlayer)
        ReparentFX();
}

void Dazu3dViewModel::OnEnable()
{
    ViewModel::OnEnable();
    _registrations.push_back(Listen<DazuSubmitAnimationEvent>([this](const DazuSubmitAnimationEvent& submit) {
        if (submit.IsDevicePlayer && _isPlayer)
            UnparentFX();
    }));
    _registrations.push_back(Listen<DazuRolledEvent>(
        [this](const DazuRolledEvent& rolled) { OnDieRolled(rolled.Index, rolled.CurrentRollSequence); }));
}

void Dazu3dViewModel::OnDisable()
{
    RunAll(_registrations);
    ViewModel::OnDisable();
}

void Dazu3dViewModel::OnDestroy()
{
    RunAll(_registrations);
    // Effects may hang under anchors rather than under this object, so they are destroyed
    // explicitly.
    Cleanup();
    ViewModel::OnDestroy();
}

} // namespace ruvo::ui
