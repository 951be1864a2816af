// The client's record readers over any text: a reader either gives a record or throws JsonReadError, and a
// record it gave writes back without throwing. The first byte picks the reader, the rest is the text.
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/entities/AccountRecords.h"
#include "platform_client/entities/ConfigRecords.h"
#include "platform_client/entities/MediaRecords.h"
#include "platform_client/entities/ProgressionRecords.h"
#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/entities/RemoteTextRecords.h"
#include "platform_client/entities/StatisticRecords.h"
#include "platform_client/entities/TopicRecords.h"
#include "platform_client/transport/JsonRecord.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using Reader = void (*)(std::string_view);

template <class T, JsonMode Mode>
void ReadAs(std::string_view text) {
    std::optional<T> value = RecordJson::ReadOptional<T>(text, Mode);
    if (value) (void)RecordJson::Write(*value);
}

constexpr JsonMode kMapped = JsonMode::Mapping, kExact = JsonMode::Exact;

// The readers the client runs on answers, each in the mode it reads with.
const Reader kReaders[] = {
    ReadAs<SplashVideoObject, kExact>,
    ReadAs<User40, kMapped>,
    ReadAs<Player40, kMapped>,
    ReadAs<StatisticObject, kExact>,
    ReadAs<CurrentSubtopicID, kExact>,
    ReadAs<QuestionProgressionList, kExact>,
    ReadAs<AllPlayers, kMapped>,
    ReadAs<std::vector<PlayerInterestData>, kMapped>,
    ReadAs<TextMap<std::string>, kMapped>,
    ReadAs<ZarorurDTO, kMapped>,
    ReadAs<TovanaGlobalConfig, kExact>,
    ReadAs<CurrentLanguage, kExact>,
    ReadAs<ResetPasswordObj, kExact>,
    ReadAs<std::vector<DynamicJsonRootObject>, kMapped>,
    ReadAs<std::vector<GradeObject>, kMapped>,
    ReadAs<std::vector<SubjectObject>, kMapped>,
    ReadAs<ForcedUpdateObj, kExact>,
    ReadAs<::GameRecommendation, kMapped>,
    ReadAs<AssetBundleDTO, kExact>,
    ReadAs<std::vector<LanguageFlag>, kMapped>,
    ReadAs<VideoContentDTO, kExact>,
    ReadAs<SelectedZarorurTopic, kExact>,
    ReadAs<std::vector<TracingProgressionObject>, kMapped>,
    ReadAs<AgeList, kMapped>,
    ReadAs<ParentalGateway, kExact>,
    ReadAs<Question40, kMapped>,
    ReadAs<std::vector<MetadataObjects>, kMapped>,
    ReadAs<TovanaSettings, kExact>,
    ReadAs<TextMap<std::vector<ZarorurTopicData>>, kMapped>,
};
constexpr size_t kReaderCount = sizeof(kReaders) / sizeof(kReaders[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        kReaders[data[0] % kReaderCount](text);
    } catch (const JsonReadError&) {
        // the one documented failure
    }
    return 0;
}
