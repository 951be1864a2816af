#pragma once
#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/entities/Subject.h"

#include "engine/core/Ref.h"

// What the home screen and the root controller use of the question set driver until the question flow is
// built: its subject and the batch it is handed before a question set starts.
class IQuestionDriver {
public:
    virtual ~IQuestionDriver() = default;
    virtual Subject::SubjectType GetSubjectType() const = 0;
    // Keeps the batch (the driver's questionDataObject) and its questions (questiondata).
    virtual void SetQuestionBatch(const QuestiondataObject& batch) = 0;

    // The live driver, or null.
    static IQuestionDriver* Current() { return current_.Get(); }
    static void SetCurrent(IQuestionDriver* driver) { current_ = engine::Ref<IQuestionDriver>(driver); }

private:
    static inline engine::Ref<IQuestionDriver> current_;
};
