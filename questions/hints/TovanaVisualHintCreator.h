#pragma once

#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/LegacyRecords.h"
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>
#include <vector>

// Builds a question's visual hint (pies, counted pictures, labels, turned and masked images, path grids)
// into its panel from a hint template: a JSON table whose values may be numbers, texts or expressions of
// the question's variables. A failure stops the build where it happened and is logged; what was built stays.
class TovanaVisualHintCreator : public engine::MonoBehaviour {
public:
    using EntityList = std::vector<TovanaSettings::QuestionEntity>;

    engine::Ref<engine::GameObject> ImageTemplate;
    engine::Ref<engine::GameObject> ContainerTemplate;
    engine::Ref<engine::GameObject> TextTemplate;
    engine::Ref<engine::GameObject> PieChartTemplate;  // its first two images are the two radial slices
    engine::Ref<engine::GameObject> GridTemplate;
    engine::Ref<engine::GameObject> GridButtonTemplate;
    engine::Ref<engine::GameObject> _visualHintPanel;
    engine::Color _stdColorgridField;
    engine::Color _highlightColorgridField;
    int picturetype1 = 0, picturetype2 = 0, picturetype3 = 0, picturetype4 = 0;

    static inline const std::string _grid21left = "grid21left";
    static inline const std::string _grid21right = "grid21right";
    static inline const std::string _grid22topLeft = "grid22topLeft";
    static inline const std::string _grid22topRight = "grid22topRight";
    static inline const std::string _grid22botLeft = "grid22botLeft";
    static inline const std::string _grid22botRight = "grid22botRight";
    static inline const std::string _grid33topCorner = "grid33topCorner";
    static inline const std::string _grid33botCorner = "grid33botCorner";
    static inline const std::string _grid33midSide = "grid33midSide";
    static inline const std::string _grid33midMid = "grid33midMid";

    static void Reflect(engine::Reflector<TovanaVisualHintCreator>& r);

    void SetupQuestionVisual(const OrderedJson& questionHash, Question& question, const TovanaSettings* settings,
                             const EntityList* characters = nullptr, const EntityList* charactersHeight = nullptr,
                             const EntityList* powerUps = nullptr, const EntityList* obstacles = nullptr,
                             const EntityList* obstaclesHeight = nullptr, const EntityList* pathways = nullptr,
                             const EntityList* locations = nullptr);
    // Destroys everything in the panel.
    void ResetPanel();
    // The panel, found below this object at "QuestionPanel/QuestionVisualPanel/VisualHintTarget/
    // VisualHintPanel" when not set.
    engine::GameObject* GetVisualHintPanel();
    void ChangeCanvasMatch(bool isActive);
    void SetColorgridFieldColor(engine::Image* img, engine::Color col);
    // An empty name makes the image transparent white.
    void SetImageSprite(const std::string& spritename, engine::Image* img);
    std::string ChangeText(int a);
    static engine::TextAnchor GetContainerAlignment(const std::string& input);
    static engine::GridAxis GetContainerAxis(const std::string& input);

    // --- template values
    static float GetValue(const OrderedJson& input, Question& question);
    static float GetValueWithIndex(const OrderedJson& input, Question& question, int index);
    static std::string GetStringValue(const OrderedJson& input, Question& question);
    static std::string GetText(const OrderedJson& input, Question& question);
    // The fixed sprite table; none for any other name.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& name);

protected:
    // Registers with the manager and sets the grid colours.
    void Start() override;

private:
    void Build(const OrderedJson& hash, Question& question, std::vector<std::string>& added);
    void BuildObject(const OrderedJson& o, Question& question, engine::GameObject* panel);
    engine::GameObject* Copy(engine::GameObject* templ, engine::GameObject* parent);
    void CommonSteps(const OrderedJson& o, Question& question, engine::GameObject* made, engine::GameObject* panel,
                     bool isText);
    void BuildPie(const OrderedJson& o, Question& question, engine::GameObject* made);
    void BuildContainer(const OrderedJson& o, Question& question, engine::GameObject* made);
    void BuildText(const OrderedJson& o, Question& question, engine::GameObject* made);
    void BuildRepeated(const OrderedJson& o, Question& question, engine::GameObject* panel, int n);
    void BuildGrid(const OrderedJson& o, Question& question, engine::GameObject* made);
    bool IsMath() const;
};
