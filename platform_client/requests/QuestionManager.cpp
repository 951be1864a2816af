#include "platform_client/requests/QuestionManager.h"

#include "platform_client/transport/TovanaLog.h"

#include "engine/core/Debug.h"

#include <cstdint>
#include <limits>
#include <string_view>

std::string QuestionManager::Url(const std::string& path) {
    return TovanaBackend::TovanaBackendAddress + path + Constants::ProductQueryToSession("?l=");
}

void QuestionManager::CachedQuestions(const std::string& jsonResponse,
                                      const std::function<void(const Question40&)>& QuestionData) {
    Question40 set = RecordJson::ReadMapped<Question40>(jsonResponse);
    questionsData = set;
    if (QuestionData) QuestionData(set);
}

namespace {
// The batch is the largest answer the game reads while a child waits, so it is parsed into the plain
// (sorted) JSON value, which parses faster than the order-keeping one; none of its records keeps a map or
// a raw value, so no order is lost. A key fills the field whose name equals it; without such a key, one that
// equals it ignoring case does.
using PlainJson = nlohmann::json;

// Where a value sits, kept as a chain on the stack and written out only when a read fails.
struct Where {
    const Where* parent = nullptr;
    const char* key = nullptr;  // a field name, or null for a list position
    size_t index = 0;
    std::string Text() const {
        std::string head = parent ? parent->Text() : std::string();
        if (key) return head.empty() ? std::string(key) : head + "." + key;
        return head + "[" + std::to_string(index) + "]";
    }
};

[[noreturn]] void Fail(const Where* where, const char* expected, const PlainJson& got) {
    throw JsonReadError((where ? where->Text() : std::string("top level")) + ": expected " + expected + ", got " +
                        got.type_name());
}

const PlainJson* Find(const PlainJson& object, const char* name) {
    auto it = object.find(name);
    if (it != object.end()) return &it.value();
    const PlainJson* found = nullptr;
    for (auto o = object.begin(); o != object.end(); ++o)
        if (json_detail::EqualsIgnoreCase(o.key(), name)) found = &o.value();
    return found;
}

template <class X>
void ReadPlain(const PlainJson& j, X& out, const Where* where);

template <class R>
struct PlainFieldReader {
    R& record;
    const PlainJson& object;
    const Where* where;
    template <class C, class M>
    void operator()(const char* name, M C::*member) {
        if (const PlainJson* v = Find(object, name)) {
            const Where field{where, name};
            ReadPlain(*v, record.*member, &field);
        }
    }
};

template <class X>
void ReadPlain(const PlainJson& j, X& out, const Where* where) {
    if (j.is_null()) return;  // absent: the default stays
    if constexpr (std::is_same_v<X, bool>) {
        if (!j.is_boolean()) Fail(where, "a boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<X>) {
        using Lim = std::numeric_limits<X>;
        if (j.is_number_unsigned()) {
            auto v = j.get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Lim::max())) Fail(where, "a number in range", j);
            out = static_cast<X>(v);
        } else if (j.is_number_integer()) {
            auto v = j.get<std::int64_t>();
            if (v < static_cast<std::int64_t>(Lim::min()) || v > static_cast<std::int64_t>(Lim::max()))
                Fail(where, "a number in range", j);
            out = static_cast<X>(v);
        } else if (j.is_number_float()) {
            double d = j.get<double>();
            if (!(d >= static_cast<double>(Lim::min()) && d <= static_cast<double>(Lim::max())) ||
                d != static_cast<double>(static_cast<long long>(d)))
                Fail(where, "a whole number", j);
            out = static_cast<X>(d);
        } else {
            Fail(where, "a number", j);
        }
    } else if constexpr (std::is_same_v<X, std::string>) {
        if (!j.is_string()) Fail(where, "a string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (json_detail::IsVector<X>::value) {
        if (!j.is_array()) Fail(where, "an array", j);
        X result;
        result.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            const Where element{where, nullptr, i};
            ReadPlain(j[i], result.emplace_back(), &element);
        }
        out = std::move(result);
    } else if constexpr (JsonRecordType<X>) {
        if (!j.is_object()) Fail(where, "an object", j);
        PlainFieldReader<X> reader{out, j, where};
        X::Fields(reader);
    } else {
        static_assert(sizeof(X) == 0, "field type without a plain JSON reading");
    }
}

// The batch's own fields, without its questions.
struct BatchHead {
    QuestiondataObject& batch;
    const PlainJson& object;
    template <class C, class M>
    void operator()(const char* name, M C::*member) {
        if (std::string_view(name) == "Question") return;
        if (const PlainJson* v = Find(object, name)) {
            const Where field{nullptr, name};
            ReadPlain(*v, batch.*member, &field);
        }
    }
};
}  // namespace

QuestiondataObject QuestionManager::ReadQuestionBatch(const std::string& jsonResponse) {
    // The shared answer reader: only the position on bad text, and the nesting limit.
    PlainJson whole = json_detail::ParsePlainText(jsonResponse);
    QuestiondataObject batch;
    if (whole.is_null()) return batch;
    if (!whole.is_object()) Fail(nullptr, "an object", whole);
    BatchHead head{batch, whole};
    QuestiondataObject::Fields(head);  // a bad batch field rejects the whole batch

    const PlainJson* questions = Find(whole, "Question");
    if (!questions || questions->is_null()) return batch;
    const Where list{nullptr, "Question"};
    if (!questions->is_array()) Fail(&list, "an array", *questions);
    batch.Question.reserve(questions->size());
    std::string firstError;
    for (size_t i = 0; i < questions->size(); ++i) {
        QuestionDataJson question;
        try {
            const Where at{&list, nullptr, i};
            ReadPlain((*questions)[i], question, &at);
            batch.Question.push_back(std::move(question));
        } catch (const JsonReadError& e) {
            TovanaLog::write("Question " + std::to_string(i) + " of the batch left out: " + e.what(),
                             TovanaLogType::Error);
            if (firstError.empty()) firstError = e.what();
        }
    }
    if (!questions->empty() && batch.Question.empty())
        throw JsonReadError("no question of the batch could be read: " + firstError);
    return batch;
}

void QuestionManager::CachedMathTemplateQuestions(const std::string& jsonResponse,
                                                  const std::function<void(const QuestiondataObject&)>& QuestionData) {
    QuestiondataObject batch = ReadQuestionBatch(jsonResponse);
    mathTemplate = batch;
    if (QuestionData) QuestionData(batch);
}

void QuestionManager::CachedSubtopicProgressionList(
    const std::string& jsonResponse, const std::function<void(const QuestionProgressionList&)>& QuestionData) const {
    auto list = RecordJson::ReadExact<QuestionProgressionList>(jsonResponse);
    if (QuestionData) QuestionData(list);
}

void QuestionManager::CachedTracingProgressionList(
    const std::string& jsonResponse,
    const std::function<void(const std::vector<TracingProgressionObject>&)>& ProgressionObject) const {
    auto list = RecordJson::ReadMapped<std::vector<TracingProgressionObject>>(jsonResponse);
    if (ProgressionObject) ProgressionObject(list);
}

bool QuestionManager::IsTutorialQuestion(const std::string& subtopicId) const {
    (void)subtopicId;
    return questionDataObject && questionDataObject->tutorial;
}

TutorialIds::TutorialId QuestionManager::GetTutorialId(int level, Subject::SubjectType subject) {
    using T = TutorialIds::TutorialId;
    if (subject != Subject::SubjectType::Programming || level < 1 || level > 20) return T::None;
    static const T byLevel[20] = {
        T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::DeleteButton,    T::BirdsEyeLevelOne,
        T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::BirdsEyeLevelOne, T::BirdsEyeHybrid,  T::TurnsHybrid,
        T::BirdsEyeHybrid,   T::TurnsHybrid,      T::BirdsEyeHybrid,   T::BirdsEyeText,    T::BirdsEyeTurns,
        T::BirdsEyeText,     T::BirdsEyeIndex,    T::BirdsEyeIndex,    T::BirdsEyeIndex,   T::BirdsEyeTurns};
    return byLevel[level - 1];
}

void QuestionManager::MarkTutorialAsSeenByPlayer(TutorialIds::TutorialId tutorialId, Player& player) {
    player.TutorialIds.push_back(tutorialId);
}

bool QuestionManager::HasPlayerSeenTutorial(TutorialIds::TutorialId tutorialId, const Player& player) {
    for (auto id : player.TutorialIds)
        if (id == tutorialId) return true;
    return false;
}

std::string QuestionManager::GetSubtopicIdForProgrammingLevel(int level) {
    (void)level;
    return "38cdaaee-3c0f-4b05-905a-ce3eb1146030";
}

void QuestionManager::SaveQuestionsForSubtopic(const std::string& wwwtext) const {
    (void)wwwtext;
    TovanaLog::write("Questions saved for the selected subtopic", TovanaLogType::Debug);
}

std::optional<Subtopic> QuestionManager::GetCurrentSubtopic(const Player& p) const {
    engine::Debug::Log("=====");
    engine::Debug::Log(p.currentSubtopicID);
    engine::Debug::Log(std::to_string(p.sequenceOfCurrentSubtopic));
    engine::Debug::Log(p.subtopicId);
    return std::nullopt;
}

void QuestionManager::ClearPlayerIDSAttachToPlayer(const Player& p) const {
    (void)p;
    engine::Debug::Log("<color=yellow>ClearPlayerIDSAttachToPlayer</color>");
    engine::Debug::Log("<color=yellow>ClearPlayerIDSAttachToPlayer::::</color>");
}
