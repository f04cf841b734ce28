namespace wp { void placeholder_engine_platform_gst() {} }
