/*
 * Holds the table of template ids with their component classes, hands the ids to
 * MathsTemplateLookup and builds the resource path for an id. Install has to run before the lookup
 * can know these ids or fall back to Unsupported.
 */
#include "templates/contract/TemplateRegistry.h"

#include "questions/driver/MathsTemplateLookup.h"

const std::vector<TemplateRegistry::Entry>& TemplateRegistry::Entries() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. Ids
    // and class names need not resemble each other: "Color_3C" uses Color2CTemplate, and both row
    // and column ids share RowColumnButtonTemplate.
    static const std::vector<Entry> entries = {
        {"ButtonTap", "ButtonMechanismPanel"},
        {"Clock", "TovanaClockTemplate"},
        {"DragDrop_1", "TovanaDragDropType_1"},
        {"DragDrop_2", "TovanaDragDropType_2"},
        {"DragDrop_3", "TovanaDragDropType_3"},
        {"DragDrop_4", "TovanaDragDropType_4"},
        {"DragDrop_5", "TovanaDragDropType_5"},
        {"Keypad", "TovanaKeyBoardMech"},
        {"Keypad_Type_2", "TovanaKeyBoardMech_Type_2"},
        {"Keypad_Type_3", "TovanaKeyBoardMech_Type_3"},
        {"MatchLine", "TovanaMatchLineTemplate"},
        {"SliderTemplate", "SliderTemplate"},
        // Word blanks and the tap grids.
        {"DragDrop_6", "TovanaDragDropType_6"},
        {"4_Button_Grid", "FourOptionGridPanel"},
        {"5-10ButtonGrid", "TenOptionPanel"},
        {"2-4RowTemplate", "RowColumnButtonTemplate"},
        {"2-4ColumnTemplate", "RowColumnButtonTemplate"},
        {"SBS", "GreateLessButtonTemplate"},
        // The colour templates.
        {"Color_1C", "Color1CTemplate"},
        {"Color_3C", "Color2CTemplate"},
        {"ColorPattern", "ColorPatterButtonTemplate"},
        // Expression lines.
        {"ExpressionTap", "Interactive_Mech"},
        {kUnsupported, "UnsupportedTemplate"},
    };
    return entries;
}

void TemplateRegistry::Install() {
    // Registers the id under itself, because the template file carries the same name; className
    // plays no part here.
    for (const Entry& e : Entries()) MathsTemplateLookup::Register(e.id, e.id);
    MathsTemplateLookup::SetFallback(kUnsupported);
}

std::string TemplateRegistry::ResourcePath(const std::string& id, bool portrait) {
    // For "Clock" in portrait this gives "TemplatePrefabs/Portrait/Clock".
    return std::string(portrait ? "TemplatePrefabs/Portrait/" : "TemplatePrefabs/Landscape/") + id;
}
