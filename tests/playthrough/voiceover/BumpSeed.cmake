# Copies the seed folder FROM to TO with every voice-over package one version newer (version 2, "_2.bundle").
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
file(READ "${TO}/assets.json" assets)
string(REPLACE "_sounds_1.bundle" "_sounds_2.bundle" assets "${assets}")
string(REPLACE "\"Version\": 1," "\"Version\": 2," assets "${assets}")
file(WRITE "${TO}/assets.json" "${assets}")
