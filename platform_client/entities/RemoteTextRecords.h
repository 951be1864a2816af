#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <string>
#include <vector>

// The kind of a remote value.
enum class ObjectVariableType {
    DEFAULT = 0, INT = 1, FLOAT = 2, DOUBLE = 3, STRING = 4, STRING_URL_IMAGE = 5, STRING_URL_VIDEO = 6, BOOL = 7,
    ARRAY = 8
};

struct MetadataObjects {
    std::string Key;
    std::string Value;
    std::string Color;
    TOVANA_RECORD(MetadataObjects, Key, Value, Color)
};

struct RootMetaDataObjects {
    std::vector<MetadataObjects> metadataObjects;
    TOVANA_RECORD(RootMetaDataObjects, metadataObjects)
};

struct DynamicJsonKeyValue {
    std::string Key;
    JsonAny Value;
    JsonAny MetaData;  // when present, an array of MetadataObjects
    ObjectVariableType type = ObjectVariableType::DEFAULT;
    TOVANA_RECORD(DynamicJsonKeyValue, Key, Value, MetaData, type)
};

// One group of remote texts and switches ("Generic"/"Rating", ...).
struct DynamicJsonRootObject {
    std::string Type;
    std::string SubType;
    std::vector<DynamicJsonKeyValue> Data;
    TOVANA_RECORD(DynamicJsonRootObject, Type, SubType, Data)
};
